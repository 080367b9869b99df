#!/usr/bin/env node
// Turns the sura facts of the npm package quran-meta (Hafs lists) into
// data/source/sura-facts.tsv. Run by hand when the vendored version changes;
// the build reads only the TSV.
//
//   npm pack quran-meta@6.0.17 && tar xzf quran-meta-6.0.17.tgz
//   node tools/make-sura-facts.mjs package > data/source/sura-facts.tsv
//
// Columns: sura, verses, revelation order, place (meccan/medinan), first
// page of the sura in the 604-page mushaf.

import { pathToFileURL } from "node:url";
import path from "node:path";
import fs from "node:fs";

const dir = process.argv[2];
if (!dir) {
  console.error("usage: make-sura-facts.mjs <extracted quran-meta package folder>");
  process.exit(2);
}
const pkg = JSON.parse(fs.readFileSync(path.join(dir, "package.json"), "utf8"));
const meta = await import(pathToFileURL(path.resolve(dir, "dist/hafs.js")).href);

const lines = [
  `# sura facts from ${pkg.name} ${pkg.version} (Hafs): made by tools/make-sura-facts.mjs`,
  "sura\tverses\trevelation_order\tplace\tfirst_page",
];
let verses = 0;
for (let sura = 1; sura <= 114; ++sura) {
  const info = meta.getSurahMeta(sura);
  const page = meta.findPage(sura, 1);
  if (page < 1 || page > 604) throw new Error(`sura ${sura}: page ${page} out of range`);
  verses += info.ayahCount;
  lines.push([sura, info.ayahCount, info.surahOrder, info.isMeccan ? "meccan" : "medinan", page].join("\t"));
}
if (verses !== meta.meta.numAyahs) throw new Error(`verse total ${verses} != ${meta.meta.numAyahs}`);
process.stdout.write(lines.join("\n") + "\n");
