#pragma once

namespace support {

// Leaves the running game as a complete download of that version would: every built bundle in its cache, and the asset
// master known.
void InstallBundles(int assetVersion = 1);

}  // namespace support
