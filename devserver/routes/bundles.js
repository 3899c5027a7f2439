// Downloadable bundles, straight from the content build.
export default ({ app, content }) => {
  app.get('/bundles/Android/:name', (req, res) => {
    const bundle = content.manifest().find(({ name }) => name === req.params.name);
    if (!bundle) return res.sendStatus(404);
    res.type('application/octet-stream').sendFile(bundle.name, { root: content.bundleDir });
  });
};
