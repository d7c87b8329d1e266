// Loads a campaign's campanha.html in headless chromium with the network off
// and checks it from the rendered page: no JavaScript error, no request but
// the page itself, the table's cases equal campanha.csv beside it (the same
// strings, a number's in its cell's title, its shown digits reading back to
// it within half a unit of the last; "-" where the CSV has an empty field),
// its statistics rows and failed cases equal campanha.txt's, no number in E
// notation on the page (its charts' axes included), every link to a case's page reaches a
// file, the overlay charts drawn with one legend entry per successful case,
// and printed, the page fits the width of the paper. Saves screenshots.
//
//   node check_campaign.mjs --chromium BIN --page campanha.html --shots PREFIX
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {kENotation, openBrowser, pageCheck, readsBackTo, reportNumber} from './devtools.mjs';

const {page, pageUrl, fail, ok, args} = pageCheck();
const cp1252 = (file) => new TextDecoder('windows-1252').decode(fs.readFileSync(path.join(path.dirname(page), file)));

const b = await openBrowser(args.chromium, fail);
await b.load(pageUrl);
const shown = await b.evaluate(`(() => {
  const grid = (t) => ({title: t.dataset.tabela, headings: [...t.querySelectorAll('thead th')].map((h) => h.textContent),
    rows: [...t.querySelectorAll('tbody tr')].map((r) => [...r.cells].map((c) => ({text: c.textContent, title: c.title}))),
    footer: [...t.querySelectorAll('tfoot tr')].map((r) => [...r.cells].map((c) => ({text: c.textContent, title: c.title}))),
    links: [...t.querySelectorAll('a')].map((a) => ({text: a.textContent, href: a.href}))});
  const canvases = [...document.querySelectorAll('.area canvas')].map((c) => {
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let ink = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i + 3] && (d[i] < 235 || d[i + 1] < 235 || d[i + 2] < 235)) ink++;
    return {w: c.width, h: c.height, ink};
  });
  return {grids: [...document.querySelectorAll('table.grade')].map(grid), canvases,
    charts: Number(document.body.getAttribute('data-graficos')), areas: document.querySelectorAll('.area').length,
    legends: [...document.querySelectorAll('figure.grafico')].map((f) => f.querySelectorAll('.u-legend .u-series').length),
    scripts: document.scripts.length, text: [document.body.innerText, ...window.__textoCanvas]};
})()`);
if (b.errors.length) fail('erros de JavaScript: ' + b.errors.join(' | '));
ok('nenhum erro de JavaScript no console');
const foreign = b.requests.filter((u) => u !== pageUrl);
if (foreign.length) fail('pedidos além da própria página: ' + foreign.join(', '));
ok('nenhum pedido além da própria página (rede desligada)');
if (shown.scripts !== 3) fail(shown.scripts + ' elementos <script> (esperados 3)');

// ------------------------------------------------- the table against the CSV
const csvRows = cp1252('campanha.csv').split('\r\n').filter((l) => l).map((line) => {
  const out = [];
  for (let i = 0, f = ''; i <= line.length; ++i) {
    if (line[i] === '"') {
      for (++i; i < line.length && !(line[i] === '"' && line[i + 1] !== '"'); ++i) f += line[i] === '"' ? line[++i] : line[i];
    } else if (i === line.length || line[i] === ',') {
      out.push(f);
      f = '';
    } else {
      f += line[i];
    }
  }
  return out;
});
const heading = csvRows.shift();
// A cell's full text: a number's title, or the text shown; a number's shown
// digits must read back to its title.
let numbers = 0;
const cellText = (c, where) => {
  if (!c.title) return c.text;
  if (!readsBackTo(c.text, reportNumber(c.title))) fail(`${where}: ${JSON.stringify(c.text)} não relê ${c.title}`);
  ++numbers;
  return c.title;
};
const table = shown.grids.find((g) => g.title.startsWith('Casos;'));
if (!table) fail('falta a tabela dos casos');
if (table.rows.length !== csvRows.length) fail(`${table.rows.length} linhas na página, ${csvRows.length} no CSV`);
const column = (name) => table.headings.findIndex((h) => h.split(' (')[0] === name);
let figures = 0;
csvRows.forEach((row, i) => {
  heading.forEach((name, k) => {
    if (name === 'status') return;
    const at = column(name === 'caso' ? 'Caso' : name);
    if (at < 0) fail('a tabela não tem a coluna ' + name);
    const want = row[k] === '' ? '-' : row[k];
    const got = cellText(table.rows[i][at], `caso ${i + 1}, ${name}`);
    if (got !== want) fail(`caso ${i + 1}, ${name}: o CSV tem ${JSON.stringify(want)}, a página mostra ${JSON.stringify(got)}`);
    if (/^-?\d/.test(want)) ++figures;
  });
});
ok(`tabela igual a campanha.csv: ${csvRows.length} casos, ${figures} números, ${numbers} relidos dos seus títulos`);

// ------------------------------- statistics and failures against campanha.txt
const txt = cp1252('campanha.txt').split('\r\n');
const words = (cells) => cells.filter((c) => c !== '').join(' ');
for (const cells of table.footer) {
  const row = cells.map((c) => cellText(c, 'estatística ' + cells[0].text));
  const line = txt.find((l) => l.startsWith(' ' + row[0] + ' '));
  if (!line || line.trim().split(/\s+/).join(' ') !== words(row)) fail(`estatística ${row[0]}: campanha.txt tem ${JSON.stringify(line)}, a página ${JSON.stringify(words(row))}`);
}
if (table.footer.length !== 3) fail(table.footer.length + ' linhas de estatísticas');
ok('média, desvio-padrão e dispersão iguais às de campanha.txt');
const failedCsv = csvRows.filter((r) => r[2] !== '0');
const failed = shown.grids.find((g) => g.title === 'Casos com falha');
if (failedCsv.length) {
  if (!failed || failed.rows.length !== failedCsv.length) fail('casos com falha: ' + JSON.stringify(failed));
  failed.rows.forEach((cells, i) => {
    const r = cells.map((c) => c.text);
    const line = ' ' + r[0] + ': código ' + r[1] + ': ' + r[2];
    if (r[0] !== failedCsv[i][0] || r[1] !== failedCsv[i][2] || !txt.includes(line)) fail('caso com falha ' + JSON.stringify(r));
  });
  ok(failedCsv.length + ' casos com falha, com o código e a linha de erro de campanha.txt');
} else if (failed) {
  fail('casos com falha listados sem nenhum');
}

// --------------------------------------------------- links to the cases' pages
for (const l of table.links) {
  const file = fileURLToPath(l.href);
  if (!l.href.startsWith('file://') || !fs.existsSync(file) || !file.endsWith('_relatorio.html')) fail('link quebrado: ' + l.href);
}
if (args.links !== undefined && table.links.length !== Number(args.links)) fail(`${table.links.length} links de páginas de casos, esperados ${args.links}`);
ok(table.links.length + ' links para as páginas dos casos, cada um chega ao arquivo');

const found = shown.text.map((t) => t.match(kENotation)).filter((m) => m).map((m) => m[0]);
if (found.length) fail('números em notação E na página: ' + found.slice(0, 5).join(', '));
ok(`nenhum número em notação E no texto da página nem nos ${shown.text.length - 1} textos dos gráficos`);

// --------------------------------------------------------------- the charts
const cases = csvRows.filter((r) => r[2] === '0').length;
if (shown.areas !== 2 || shown.charts !== 2) fail(`gráficos feitos ${shown.charts} de ${shown.areas}`);
for (const c of shown.canvases) if (c.ink < 0.01 * c.w * c.h) fail('gráfico em branco: ' + JSON.stringify(c));
for (const n of shown.legends) if (n !== cases + 1) fail(`legenda com ${n - 1} curvas, ${cases} casos com sucesso`);
ok(`2 gráficos sobrepostos desenhados, ${cases} curvas em cada`);

const metrics = await b.send('Page.getLayoutMetrics');
const size = metrics.cssContentSize || metrics.contentSize;
await b.shot(args.shots + '_pagina.png', {x: 0, y: 0, width: 1280, height: Math.min(size.height, 16000), scale: 1});
await b.send('Emulation.setDeviceMetricsOverride', {width: 703, height: 1000, deviceScaleFactor: 1, mobile: false});
await b.send('Emulation.setEmulatedMedia', {media: 'print'});
await new Promise((r) => setTimeout(r, 300));
const wide = await b.evaluate(`(() => {
  const width = document.documentElement.clientWidth;
  return [...document.querySelectorAll('canvas, table, figure.grafico')]
    .filter((e) => e.getBoundingClientRect().right > width + 1)
    .map((e) => e.tagName + (e.dataset && e.dataset.tabela ? '[' + e.dataset.tabela.slice(0, 12) + ']' : '') + ' ' + Math.round(e.getBoundingClientRect().right) + ' > ' + width);
})()`);
if (wide.length) fail('impressa, a página não cabe na largura: ' + wide.join(', '));
const printed = await b.send('Page.getLayoutMetrics');
await b.shot(args.shots + '_impressao.png', {x: 0, y: 0, width: 703, height: Math.min((printed.cssContentSize || printed.contentSize).height, 16000), scale: 1});
ok('impressa, a tabela e os gráficos cabem na largura da página');
if (b.errors.length) fail('erros de JavaScript: ' + b.errors.join(' | '));
await b.close();
process.exit(0);
