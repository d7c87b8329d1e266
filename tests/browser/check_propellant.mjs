// Loads the campanha.html of a campaign whose cases ran their burn rate and
// checks the propellant's section from the rendered page: no JavaScript
// error, every figure line of campanha_propelente.txt in a table with the
// same name and value, each group's firings' table equal to the report's,
// and every chart drawn (the two overlays, r against p, and each fitted
// group's predicted and reconstructed pressure). Saves a screenshot.
//
//   node check_propellant.mjs --chromium BIN --page campanha.html --shots PREFIX --grupos N
import fs from 'node:fs';
import path from 'node:path';
import {openBrowser, pageCheck} from './devtools.mjs';

const {page, pageUrl, fail, ok, args} = pageCheck();
const txt = new TextDecoder('windows-1252')
  .decode(fs.readFileSync(path.join(path.dirname(page), 'campanha_propelente.txt'))).split('\r\n');

const b = await openBrowser(args.chromium, fail);
await b.load(pageUrl);
// A number is shown for people (decimal comma) with the report's own text in
// its title; that text is what the report holds.
const shown = await b.evaluate(`(() => {
  const shownText = (e) => {
    const n = e.matches('[title]') ? e : e.querySelector('[title]');
    return n ? n.getAttribute('title') : e.textContent.trim();
  };
  const section = document.getElementById('propelente');
  const figures = [...section.querySelectorAll('table.figuras tr')].map((r) =>
    [r.querySelector('th').textContent, shownText(r.querySelector('td.valor'))]);
  const grids = [...section.querySelectorAll('table.grade')].map((t) =>
    [...t.querySelectorAll('tbody tr')].map((r) => [...r.cells].map(shownText)));
  const canvases = [...document.querySelectorAll('.area canvas')].map((c) => {
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let ink = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i + 3] && (d[i] < 235 || d[i + 1] < 235 || d[i + 2] < 235)) ink++;
    return {w: c.width, h: c.height, ink};
  });
  return {figures, grids, canvases, charts: Number(document.body.getAttribute('data-graficos')),
    areas: document.querySelectorAll('.area').length};
})()`);
if (b.errors.length) fail('erros de JavaScript: ' + b.errors.join(' | '));
ok('nenhum erro de JavaScript no console');

// Every "   name = description = value" line of the report, in its order.
const lines = txt.filter((l) => /^   [a-z0-9_]+ = .* = /.test(l))
  .map((l) => [l.slice(3, l.indexOf(' = ')), l.slice(l.lastIndexOf(' = ') + 3)]);
if (lines.length !== shown.figures.length) fail(`${lines.length} figuras no relatório, ${shown.figures.length} na página`);
lines.forEach(([name, value], i) => {
  const [pn, pv] = shown.figures[i];
  if (pn !== name || pv !== value) fail(`figura ${i + 1}: o relatório tem ${name} = ${value}, a página ${pn} = ${pv}`);
});
ok(`${lines.length} figuras iguais às de campanha_propelente.txt`);

// Each firings' table: the report's rows, blank-separated, are the page's cells.
let rows = 0;
for (const grid of shown.grids)
  for (const row of grid) {
    const want = row.join(' ');
    if (!txt.some((l) => l.trim().split(/\s+/).join(' ') === want)) fail('linha da tabela dos ensaios fora do relatório: ' + want);
    ++rows;
  }
if (!rows) fail('nenhuma linha de ensaio na página');
ok(`${rows} ensaios nas tabelas, como o relatório os dá`);

const groups = Number(args.grupos);
if (shown.areas !== 3 + groups || shown.charts !== shown.areas) fail(`gráficos feitos ${shown.charts} de ${shown.areas} (esperados ${3 + groups})`);
for (const c of shown.canvases) if (c.ink < 0.01 * c.w * c.h) fail('gráfico em branco: ' + JSON.stringify(c));
ok(`${shown.areas} gráficos desenhados: os sobrepostos, r contra p e a pressão prevista de ${groups} grupo(s)`);
const metrics = await b.send('Page.getLayoutMetrics');
const size = metrics.cssContentSize || metrics.contentSize;
await b.shot(args.shots + '_pagina.png', {x: 0, y: 0, width: 1280, height: Math.min(size.height, 16000), scale: 1});
await b.close();
process.exit(0);
