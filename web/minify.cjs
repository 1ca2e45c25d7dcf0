// Shortens an edition's JavaScript (emscripten's loader and runtime) in
// place with Debian's terser: emscripten 3.1.6 leaves its local names long
// without the closure compiler, which Debian lacks. Names the page reaches
// (createQxbcs and Module's properties) are global or quoted, so they stay.
//
//   node web/minify.cjs FILE.js     (NODE_PATH=/usr/share/nodejs)
'use strict';
const fs = require('fs');
const { minify } = require('terser');

const file = process.argv[2];
minify(fs.readFileSync(file, 'utf8'), { ecma: 2017, compress: { passes: 2 }, mangle: true })
  .then((result) => fs.writeFileSync(file, result.code))
  .catch((e) => {
    console.error(`${file}: ${e.message || e}`);
    process.exit(1);
  });
