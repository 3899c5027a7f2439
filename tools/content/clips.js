// Turns a sound recipe into a WAV file.

import fs from 'node:fs';
import path from 'node:path';
import { SAMPLE_RATE } from '../../content/sound/synth/signal.js';
import { synthesise } from '../../content/sound/synth/mixer.js';
import { cached, hash, listFiles } from './files.js';
import { CONTENT_ROOT } from './sources.js';

const HEADER_BYTES = 44;
const BYTES_PER_SAMPLE = 2;

// A change to the synthesiser changes every clip.
const synthFiles = ['random.js', ...listFiles(path.join(CONTENT_ROOT, 'sound/synth')).map((file) => `sound/synth/${file}`)];
const synthHash = hash(...synthFiles.map((file) => fs.readFileSync(path.join(CONTENT_ROOT, file))));

function encodeWav(samples) {
  const wav = Buffer.alloc(HEADER_BYTES + samples.length * BYTES_PER_SAMPLE);
  wav.write('RIFF', 0);
  wav.writeUInt32LE(wav.length - 8, 4);
  wav.write('WAVEfmt ', 8);
  wav.writeUInt32LE(16, 16); // length of the format chunk
  wav.writeUInt16LE(1, 20); // PCM
  wav.writeUInt16LE(1, 22); // mono
  wav.writeUInt32LE(SAMPLE_RATE, 24);
  wav.writeUInt32LE(SAMPLE_RATE * BYTES_PER_SAMPLE, 28);
  wav.writeUInt16LE(BYTES_PER_SAMPLE, 32);
  wav.writeUInt16LE(8 * BYTES_PER_SAMPLE, 34);
  wav.write('data', 36);
  wav.writeUInt32LE(wav.length - HEADER_BYTES, 40);
  samples.forEach((sample, i) => wav.writeInt16LE(Math.round(sample * 32767), HEADER_BYTES + i * BYTES_PER_SAMPLE));
  return wav;
}

export async function compileClip(recipe) {
  const bytes = await cached(`${hash(synthHash, JSON.stringify(recipe))}.wav`, () => encodeWav(synthesise(recipe)));
  return { extension: 'wav', bytes, entry: { seconds: (bytes.length - HEADER_BYTES) / BYTES_PER_SAMPLE / SAMPLE_RATE } };
}
