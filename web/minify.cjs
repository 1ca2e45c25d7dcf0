// Shortens the site's JavaScript with Debian's terser: an edition's loader
// and runtime (emscripten 3.1.6 leaves its local names long without the
// closure compiler, which Debian lacks), and the page's script modules,
// whose comments stay in the source. Names the page reaches (createQxbcs,
// Module's properties, a module's exports) are global, quoted or exported,
// so they stay.
//
//   node web/minify.cjs FROM TO [--module]     (NODE_PATH=/usr/share/nodejs)
'use strict';
const fs = require('fs');
const { minify } = require('terser');

const [from, to, kind] = process.argv.slice(2);
const isModule = kind === '--module';
minify(fs.readFileSync(from, 'utf8'), { module: isModule, ecma: isModule ? 2020 : 2017, compress: { passes: 2 }, mangle: true })
  .then((result) => fs.writeFileSync(to, result.code))
  .catch((e) => {
    console.error(`${from}: ${e.message || e}`);
    process.exit(1);
  });
