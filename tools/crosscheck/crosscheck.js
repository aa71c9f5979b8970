#!/usr/bin/env node
'use strict';
// Re-scores every quiz of a pair of bank files with majiang-core and prints each disagreement.
//
//   node crosscheck.js [--modules DIR] HANDFILE ANSWERFILE
//
// DIR is where `npm ci` put node_modules (default: beside this script). Exit status: 0 when every
// quiz agrees, 1 on any disagreement, 2 when the files or the scorer cannot be read.

const fs = require('fs');
const path = require('path');
const { readBank } = require('./lib/bank');
const { createChecker } = require('./lib/check');

const PACKAGE = '@kobalab/majiang-core';

function usage(message) {
  process.stderr.write(`${message}\nusage: node crosscheck.js [--modules DIR] HANDFILE ANSWERFILE\n`);
  process.exit(2);
}

function loadMajiang(modulesDir) {
  const pinned = require('./package.json').dependencies[PACKAGE];
  let entry;
  try {
    entry = require.resolve(PACKAGE, { paths: [modulesDir] });
  } catch {
    process.stderr.write(`${PACKAGE} is not installed under ${modulesDir}; run npm ci there (tools/crosscheck/package-lock.json pins it)\n`);
    process.exit(2);
  }
  // The package exports no package.json, so find it above the entry file.
  let installed = null;
  for (let dir = path.dirname(entry); installed === null && dir !== path.dirname(dir); dir = path.dirname(dir)) {
    const file = path.join(dir, 'package.json');
    if (!fs.existsSync(file)) continue;
    const pkg = JSON.parse(fs.readFileSync(file, 'utf8'));
    if (pkg.name === PACKAGE) installed = pkg.version;
  }
  if (installed !== pinned) {
    process.stderr.write(`${PACKAGE} ${installed} is installed under ${modulesDir}, the lock pins ${pinned}; run npm ci again\n`);
    process.exit(2);
  }
  return { Majiang: require(entry), version: installed };
}

function main(argv) {
  let modulesDir = __dirname;
  const files = [];
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--modules') {
      if (i + 1 >= argv.length) usage('--modules needs a folder');
      modulesDir = path.resolve(argv[++i]);
    } else if (argv[i].startsWith('--')) {
      usage(`unknown option ${argv[i]}`);
    } else {
      files.push(argv[i]);
    }
  }
  if (files.length !== 2) usage('needs a hand file and an answer file');

  const texts = files.map((f) => {
    try {
      return fs.readFileSync(f, 'utf8');
    } catch (e) {
      process.stderr.write(`cannot read ${f}: ${e.message}\n`);
      return process.exit(2);
    }
  });
  const { Majiang, version } = loadMajiang(modulesDir);
  const start = process.hrtime.bigint();
  const { quizzes, fileProblems } = readBank(texts[0], texts[1]);
  const check = createChecker(Majiang);

  let disagreements = 0;
  let badQuizzes = 0;
  for (const p of fileProblems) {
    process.stdout.write(`files: ${p}\n`);
    ++disagreements;
  }
  for (const q of quizzes) {
    let found;
    try {
      found = check(q);
    } catch (e) {
      found = [{ field: 'scorer', problem: `failed on this quiz: ${e.message}` }];
    }
    if (found.length > 0) ++badQuizzes;
    for (const d of found) {
      const text = d.problem !== undefined ? d.problem : `bank says ${d.bank}, majiang-core says ${d.peer}`;
      process.stdout.write(`quiz ${q.index}: ${d.field}: ${text}\n`);
      ++disagreements;
    }
  }
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  process.stdout.write(`checked ${quizzes.length} quizzes against ${PACKAGE} ${version}: ` +
    `${disagreements} disagreement${disagreements === 1 ? '' : 's'} in ${badQuizzes} quiz${badQuizzes === 1 ? '' : 'zes'} ` +
    `(${seconds.toFixed(2)} s)\n`);
  process.exitCode = disagreements > 0 ? 1 : 0;
}

main(process.argv.slice(2));
