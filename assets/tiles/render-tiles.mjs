// Writes the 75 tile pictures as standalone SVG files (hai_00.svg .. hai_74.svg) from the
// artwork's React components, without a DOM: each component is called and its element tree
// serialised by hand, so every attribute that reaches the file is one we know how to write.
//
// Usage: node render-tiles.mjs <node_modules dir> <output dir>

import { existsSync, mkdirSync, renameSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [modulesDir, outDir] = process.argv.slice(2);
if (!modulesDir || !outDir) {
  console.error('usage: node render-tiles.mjs <node_modules dir> <output dir>');
  process.exit(2);
}
const entry = join(modulesDir, 'riichi-mahjong-tiles', 'dist', 'index.js');
if (!existsSync(entry)) {
  console.error(`render-tiles: the tile artwork is not installed (missing ${entry})`);
  process.exit(1);
}
const art = await import(pathToFileURL(entry).href);

// Upright order of the picture array; the sideways copies follow in the same order, then the back.
const FACES = [
  ...[1, 2, 3, 4, 5, 6, 7, 8, 9].map((n) => `Man${n}`), 'Man5Dora',
  ...[1, 2, 3, 4, 5, 6, 7, 8, 9].map((n) => `Pin${n}`), 'Pin5Dora',
  ...[1, 2, 3, 4, 5, 6, 7, 8, 9].map((n) => `Sou${n}`), 'Sou5Dora',
  'Ton', 'Nan', 'Shaa', 'Pei', 'Haku', 'Hatsu', 'Chun',
];
const UPRIGHT = FACES.length; // 37

// Every source document is 300 x 400 units; the app's layout size is a fifth of that.
const W = 300;
const H = 400;
// The artwork shows each face at 80 % of the tile, centred on the front.
const FACE_SCALE = 0.8;
const FACE_TRANSFORM = `translate(${(W * (1 - FACE_SCALE)) / 2} ${(H * (1 - FACE_SCALE)) / 2}) scale(${FACE_SCALE})`;

// The components' masks have no region; the default one lies in the document's own viewport,
// while the masked shapes sit in a translated coordinate system far outside it, so a renderer
// drops the gloss and the shadow. A region wide enough for any of the tile's coordinate systems
// restores them.
const MASK_REGION = { x: -4000, y: -4000, width: 8000, height: 8000 };

const ATTRIBUTES = new Map([
  ['id', 'id'], ['x', 'x'], ['y', 'y'], ['width', 'width'], ['height', 'height'],
  ['rx', 'rx'], ['ry', 'ry'], ['cx', 'cx'], ['cy', 'cy'], ['r', 'r'], ['d', 'd'],
  ['transform', 'transform'], ['mask', 'mask'], ['maskUnits', 'maskUnits'],
  ['result', 'result'], ['stdDeviation', 'stdDeviation'], ['xlinkHref', 'xlink:href'],
]);
const ELEMENTS = new Set(['defs', 'mask', 'rect', 'filter', 'feGaussianBlur', 'g', 'path', 'circle', 'use', 'ellipse']);

const escapeXml = (s) => String(s).replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const cssName = (s) => s.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase());

function serialise(node, where) {
  if (node === null || node === undefined || node === false || node === true) return '';
  if (Array.isArray(node)) return node.map((n) => serialise(n, where)).join('');
  if (typeof node !== 'object') return escapeXml(node);
  if (typeof node.type === 'function') return serialise(node.type(node.props), where);
  if (!ELEMENTS.has(node.type)) throw new Error(`${where}: unexpected element <${node.type}>`);

  const props = { ...node.props };
  if (node.type === 'mask') Object.assign(props, MASK_REGION);
  let out = '<' + node.type;
  for (const [key, value] of Object.entries(props)) {
    if (key === 'children') continue;
    if (key === 'style') {
      const css = Object.entries(value).map(([k, v]) => `${cssName(k)}:${v}`).join(';');
      out += ` style="${escapeXml(css)}"`;
      continue;
    }
    const name = ATTRIBUTES.get(key);
    if (!name) throw new Error(`${where}: unexpected attribute ${key} on <${node.type}>`);
    out += ` ${name}="${escapeXml(value)}"`;
  }
  const inner = serialise(props.children, where);
  return inner ? `${out}>${inner}</${node.type}>` : `${out}/>`;
}

// The body of one artwork document, without its <svg> wrapper.
function body(name) {
  const component = art[name];
  if (typeof component !== 'function') throw new Error(`the artwork has no component ${name}`);
  const root = component({});
  if (!root || root.type !== 'svg' || root.props.viewBox !== `0 0 ${W} ${H}`) {
    throw new Error(`${name}: expected an <svg> with viewBox 0 0 ${W} ${H}`);
  }
  return serialise(root.props.children, name);
}

const svg = (width, height, content) =>
  '<?xml version="1.0" encoding="UTF-8"?>\n' +
  `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
  `width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">${content}</svg>\n`;

// The artwork's white dragon is a blank face, which reads as a missing picture; a real set's has a
// blue frame, drawn here in tile coordinates.
const HAKU_FRAME =
  '<rect x="80" y="100" width="140" height="200" rx="14" style="fill:none;stroke:#2f6fd0;stroke-width:14"/>' +
  '<rect x="100" y="120" width="100" height="160" rx="6" style="fill:none;stroke:#2f6fd0;stroke-width:5"/>';
const front = body('RegularFront');
const uprightBodies = FACES.map(
  (face) => front + `<g transform="${FACE_TRANSFORM}">${body('Regular' + face)}</g>` + (face === 'Haku' ? HAKU_FRAME : ''),
);

// The artwork's back is one flat colour; an edge and a light-to-dark sheen give it the body of the
// fronts, so a concealed kong reads as tiles rather than blocks.
const BACK_FINISH =
  '<defs><linearGradient id="back-sheen" x1="0" y1="0" x2="0" y2="1">' +
  '<stop offset="0" style="stop-color:#ffffff;stop-opacity:0.28"/>' +
  '<stop offset="0.5" style="stop-color:#ffffff;stop-opacity:0"/>' +
  '<stop offset="1" style="stop-color:#000000;stop-opacity:0.22"/></linearGradient></defs>' +
  '<rect x="0" y="0" width="300" height="400" rx="40" style="fill:url(#back-sheen)"/>' +
  '<rect x="7" y="7" width="286" height="386" rx="34" style="fill:none;stroke:#9e1b1b;stroke-width:14"/>' +
  '<rect x="26" y="26" width="248" height="348" rx="22" style="fill:none;stroke:#ffffff;stroke-opacity:0.45;stroke-width:5"/>';

const pictures = [
  ...uprightBodies.map((b) => svg(W, H, b)),
  // Turned a quarter counter-clockwise: the tile's top ends up on the left.
  ...uprightBodies.map((b) => svg(H, W, `<g transform="translate(0 ${W}) rotate(-90)">${b}</g>`)),
  svg(W, H, body('RegularBack') + BACK_FINISH),
];
if (pictures.length !== 2 * UPRIGHT + 1) throw new Error('picture table is out of step');

mkdirSync(outDir, { recursive: true });
// Through a temporary name, so an interrupted run leaves no truncated file that looks current.
pictures.forEach((text, index) => {
  const file = join(outDir, `hai_${String(index).padStart(2, '0')}.svg`);
  writeFileSync(file + '.tmp', text);
  renameSync(file + '.tmp', file);
});
