#!/usr/bin/env node
// Turns the sura facts of the npm package quran-meta (Hafs lists) and the
// Arabic sura names of the npm package quran-json into
// data/source/sura-facts.tsv. Run by hand when a vendored version changes;
// the build reads only the TSV.
//
//   npm pack quran-meta@6.0.17 quran-json@3.1.2
//   mkdir qm qj && tar xzf quran-meta-6.0.17.tgz -C qm && tar xzf quran-json-3.1.2.tgz -C qj
//   node tools/make-sura-facts.mjs qm/package qj/package > data/source/sura-facts.tsv
//
// Columns: sura, verses, revelation order, place (meccan/medinan), first
// page of the sura in the 604-page mushaf, Arabic name.

import { pathToFileURL } from "node:url";
import path from "node:path";
import fs from "node:fs";

const dir = process.argv[2];
const namesDir = process.argv[3];
if (!dir || !namesDir) {
  console.error("usage: make-sura-facts.mjs <extracted quran-meta package folder> <extracted quran-json package folder>");
  process.exit(2);
}
const pkg = JSON.parse(fs.readFileSync(path.join(dir, "package.json"), "utf8"));
const meta = await import(pathToFileURL(path.resolve(dir, "dist/hafs.js")).href);
const namesPkg = JSON.parse(fs.readFileSync(path.join(namesDir, "package.json"), "utf8"));
const names = JSON.parse(fs.readFileSync(path.join(namesDir, "dist/quran.json"), "utf8"));
if (names.length !== 114) throw new Error(`${names.length} suras in quran-json`);

const lines = [
  `# sura facts from ${pkg.name} ${pkg.version} (Hafs), names from ${namesPkg.name} ${namesPkg.version}: made by tools/make-sura-facts.mjs`,
  "sura\tverses\trevelation_order\tplace\tfirst_page\tname",
];
let verses = 0;
for (let sura = 1; sura <= 114; ++sura) {
  const info = meta.getSurahMeta(sura);
  const page = meta.findPage(sura, 1);
  if (page < 1 || page > 604) throw new Error(`sura ${sura}: page ${page} out of range`);
  verses += info.ayahCount;
  const name = names[sura - 1];
  if (name.id !== sura || !name.name.trim()) throw new Error(`sura ${sura}: no name in quran-json`);
  lines.push([sura, info.ayahCount, info.surahOrder, info.isMeccan ? "meccan" : "medinan", page, name.name.trim()].join("\t"));
}
if (verses !== meta.meta.numAyahs) throw new Error(`verse total ${verses} != ${meta.meta.numAyahs}`);
process.stdout.write(lines.join("\n") + "\n");
