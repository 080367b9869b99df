#!/usr/bin/env node
// Turns the English transliterated sura names of the npm package quran-meta
// into data/source/sura-names-en.tsv, the names the charts show in an
// English or French interface. Run by hand when the vendored version
// changes; the build reads only the TSV.
//
//   npm pack quran-meta@6.0.17
//   mkdir qm && tar xzf quran-meta-6.0.17.tgz -C qm
//   node tools/make-sura-names.mjs qm/package > data/source/sura-names-en.tsv
//
// Columns: sura, transliterated name.

import { pathToFileURL } from "node:url";
import path from "node:path";
import fs from "node:fs";

const dir = process.argv[2];
if (!dir) {
  console.error("usage: make-sura-names.mjs <extracted quran-meta package folder>");
  process.exit(2);
}
const pkg = JSON.parse(fs.readFileSync(path.join(dir, "package.json"), "utf8"));
const { surahNamesEn } = await import(pathToFileURL(path.resolve(dir, "dist/i18n/index.js")).href);

const lines = [
  `# English transliterated sura names from ${pkg.name} ${pkg.version} (surahNamesEn): made by tools/make-sura-names.mjs`,
  "sura\tname",
];
for (let sura = 1; sura <= 114; ++sura) {
  const entry = surahNamesEn[sura];
  const name = Array.isArray(entry) ? String(entry[0] ?? "").trim() : "";
  if (!name || /[\t\n]/.test(name)) throw new Error(`sura ${sura}: no usable name in quran-meta`);
  lines.push([sura, name].join("\t"));
}
process.stdout.write(lines.join("\n") + "\n");
