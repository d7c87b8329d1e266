// Loads one web page of the program in headless chromium, with the network
// off, through the DevTools protocol, and checks it from the rendered page:
// no JavaScript error, no request but the page itself, the figures shown equal
// those of the text reports next to it (each number's title the report's
// text, its shown digits reading back to it within half a unit of the last;
// no number in E notation anywhere on the page, its charts' axes and legend
// included), every chart drawn (not blank) and answering the mouse (drag to
// zoom, values under the cursor, legend toggles).
// Saves screenshots of the whole page and of a zoomed chart.
//
//   node check_page.mjs --chromium BIN --page FILE --shots PREFIX
//        [--expect FILE.json]
//
// --expect: a JSON object {"titulo": ..., "caso": ...} of the texts the page
// must show literally (the hostile-text table); the page must then run none
// of them. Prints one line per check; exits 1 on the first failure.
import fs from 'node:fs';
import path from 'node:path';
import {kENotation, openBrowser, pageCheck, readsBackTo, reportNumber} from './devtools.mjs';

const {args, page, pageUrl, fail, ok} = pageCheck();
const expect = args.expect ? JSON.parse(fs.readFileSync(args.expect, 'utf8')) : null;

// ------------------------------------------------------------- the browser
const browser = await openBrowser(args.chromium, fail);
const {send, evaluate, errors, requests, dialogs, shot} = browser;
await browser.load(pageUrl);

// --------------------------------------------------------- what is rendered
const shown = await evaluate(`(() => {
  const text = (sel) => { const e = document.querySelector(sel); return e ? e.textContent : null; };
  const sections = {};
  for (const s of document.querySelectorAll('main > section')) {
    sections[s.id] = [...s.querySelectorAll('table.figuras')].map((t) => ({
      caption: t.caption ? t.caption.textContent : '',
      rows: [...t.querySelectorAll('tr')].map((r) => {
        const numbers = [...r.querySelectorAll('td.valor [title]')];
        return {name: r.querySelector('th').textContent, value: r.querySelector('td.valor').textContent,
          titles: numbers.map((e) => e.title), shown: numbers.map((e) => e.textContent),
          unit: r.querySelector('td.unidade').textContent};
      })}));
  }
  const canvases = [...document.querySelectorAll('.area canvas')].map((c) => {
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let ink = 0; const colours = new Set();
    for (let i = 0; i < d.length; i += 4) {
      if (d[i + 3] === 0) continue;
      if (d[i] < 235 || d[i + 1] < 235 || d[i + 2] < 235) ink++;
      colours.add((d[i] >> 4) * 256 + (d[i + 1] >> 4) * 16 + (d[i + 2] >> 4));
    }
    return {w: c.width, h: c.height, ink, colours: colours.size};
  });
  const handlers = [...document.querySelectorAll('*')].filter((e) =>
    [...e.attributes].some((a) => a.name.startsWith('on'))).length;
  return {title: document.title, titulo: text('#titulo'), caso: text('#caso'),
    designacao: text('#designacao'), sections, canvases, handlers,
    scripts: document.scripts.length, charts: Number(document.body.getAttribute('data-graficos')),
    areas: document.querySelectorAll('.area').length,
    foreign: document.querySelectorAll('main img, main iframe, main object, main embed, main svg, header *:not(h1):not(p):not(span)').length,
    pwned: window.__pwned === undefined ? null : String(window.__pwned)};
})()`);

if (errors.length) fail('erros de JavaScript: ' + errors.join(' | '));
ok('nenhum erro de JavaScript no console');
const foreign = requests.filter((u) => u !== pageUrl);
if (foreign.length) fail('pedidos além da própria página: ' + foreign.join(', '));
ok('nenhum pedido além da própria página (rede desligada)');
if (dialogs.length) fail('a página abriu diálogos: ' + dialogs.join(' | '));
if (shown.pwned !== null) fail('um texto de entrada rodou como script (window.__pwned = ' + shown.pwned + ')');
if (shown.handlers !== 0) fail(shown.handlers + ' elementos com atributos on...');
if (shown.scripts !== 3) fail(shown.scripts + ' elementos <script> (esperados 3)');
if (shown.foreign !== 0) fail('elementos que a página não cria (img, iframe, svg ...)');
ok('nada de um texto de entrada virou marcação ou script');

// ------------------------------------------- the figures against the reports
const folder = path.dirname(page);
const caso = path.basename(page).replace(/_relatorio\.html$/, '');
// The reports are Windows-1252; their numbers and designations are ASCII.
const report = (suffix) => {
  const f = path.join(folder, caso + suffix);
  return fs.existsSync(f) ? fs.readFileSync(f, 'latin1') : null;
};
const reals = (text) => text.match(/-?\d\.\d+E[+-]\d+/g) || [];
// The report's text of each number shown: its title (a value's, not its U's).
const full = (r) => (r.titles.length ? r.titles[0] : r.value);
const pageReals = (tables) => tables.flatMap((t) => t.rows.map(full)).filter((v) => /^-?\d\.\d+E[+-]\d+$/.test(v));
const same = (what, a, b) => {
  if (a.length === 0 || JSON.stringify(a) !== JSON.stringify(b))
    fail(what + ': o relatório tem ' + JSON.stringify(a) + ', a página mostra ' + JSON.stringify(b));
  ok(what + ': ' + a.length + ' números iguais');
};
const a = report('_saida_A.txt');
if (!a) fail('falta o relatório A ao lado da página');
// Report A: its 1PE reals after the header block, in order; w, nmax, nc and the designation.
const aBody = a.slice(a.indexOf('---------- DADOS'));
same('relatório A', reals(aBody), pageReals(shown.sections.saida_a));
const field = (re) => { const m = aBody.match(re); return m ? m[1].trim() : null; };
const aRows = shown.sections.saida_a.flatMap((t) => t.rows);
const rowValue = (rows, name) => { const r = rows.find((x) => x.name === name); return r ? full(r) : null; };
for (const [name, re] of [['w', /\(Hz\) =\s*(\d+)/], ['nmax', /curva de empuxo =\s*(\d+)/], ['nc', /curva processada =\s*(\d+)/], ['classe', /classificação do motor =\s*(\S+)/]]) {
  const want = field(re);
  if (want === null || rowValue(aRows, name) !== want) fail(`relatório A: ${name} = ${want}, a página mostra ${rowValue(aRows, name)}`);
}
if (shown.designacao !== field(/classifica\u00e7\u00e3o do motor =\s*(\S+)/)) fail('designação em destaque ' + shown.designacao);
const head = shown.sections.resumo[0].rows;
for (const [name, re] of [['It', /It  = impulso total real \(Ns\) =\s*(\S+)/], ['Fmed', /Fmed   = empuxo m\u00e9dio \(N\) =\s*(\S+)/], ['tq', /tq     = tempo de queima \(s\) =\s*(\S+)/], ['Is', /Is  = impulso espec\u00edfico m\u00e9dio \(s\) =\s*(\S+)/]])
  if (rowValue(head, name) !== field(re)) fail(`resumo: ${name} = ${rowValue(head, name)}, o relatório A tem ${field(re)}`);
ok('designação ' + shown.designacao + ' e It, Fmed, tq, Is do resumo iguais aos do relatório A');
const cert = report('_certificacao.txt');
if (cert) {
  const tables = shown.sections.resumo.filter((t) => t.caption.startsWith('FIGURAS'));
  same('relatório de certificação', reals(cert.slice(cert.indexOf('----------'))), pageReals(tables));
  const c5 = cert.match(/classe5 = .* = (\S+)/)[1];
  if (rowValue(tables.flatMap((t) => t.rows), 'classe5') !== c5) fail('classe5');
  ok('classe5 ' + c5 + ' igual');
}
const pressure = report('_pressao.txt');
if (pressure) same('relatório da pressão medida', reals(pressure.slice(pressure.indexOf('----------'))), pageReals(shown.sections.pressao));
const burn = report('_queima.txt');
if (burn) same('relatório da taxa de queima', reals(burn.slice(burn.indexOf('----------'))), pageReals(shown.sections.queima));
const uncertainty = report('_incerteza.txt');
if (uncertainty) {
  same('relatório de incerteza', reals(uncertainty.slice(uncertainty.indexOf('----------'))), pageReals(shown.sections.incerteza));
  // The headline It as "354,3 ± 8,1": It of report A and U_It of the
  // uncertainty report, in the titles and read back from the digits shown;
  // the letter's probability as a percentage.
  const rows = shown.sections.resumo.flatMap((t) => t.rows);
  const want = (name) => { const m = uncertainty.match(new RegExp('^ +' + name + ' = .* = +(\\S+)', 'm')); return m && m[1]; };
  const it = shown.sections.resumo[0].rows.find((r) => r.name === 'It');
  const headline = it.value.split(' \u00b1 ');
  if (headline.length !== 2 || headline[0] !== it.shown[0] || headline[1] !== it.shown[1])
    fail('resumo: It mostrado como ' + JSON.stringify(it.value) + ', sem "valor ± U"');
  if (it.titles[0] !== field(/It  = impulso total real \(Ns\) =\s*(\S+)/) || it.titles[1] !== want('U_It'))
    fail(`resumo: It ± U com os textos ${JSON.stringify(it.titles)}, os relatórios têm ${field(/It  = impulso total real \(Ns\) =\s*(\S+)/)} e ${want('U_It')}`);
  if (!readsBackTo(it.shown[0], reportNumber(it.titles[0])) || !readsBackTo(it.shown[1], reportNumber(want('U_It'))))
    fail('resumo: ' + it.value + ' não relê It e U_It dos relatórios');
  if (it.unit !== 'N\u00b7s') fail('resumo: a unidade de It é ' + JSON.stringify(it.unit));
  const p = rows.find((r) => r.name === 'p_letra');
  if (!p || p.titles[0] !== want('p_letra') || p.unit !== '%' || !readsBackTo(p.shown[0], reportNumber(want('p_letra')) * 100))
    fail('resumo: p_letra ' + JSON.stringify(p) + ', o relatório de incerteza tem ' + want('p_letra'));
  ok(`resumo: It ${it.value} ${it.unit} (${it.titles.join(' ± ')}) e p_letra ${p.shown[0]} % relidos dos relatórios`);
}
const imported = report('_importacao.txt');
if (imported) {
  // Every figure line of the import report ("   name = description = value",
  // a value may hold " = "), in order, against the page's import tables.
  const text = new TextDecoder('windows-1252').decode(fs.readFileSync(path.join(folder, caso + '_importacao.txt')));
  const lines = text.slice(text.indexOf(' ----------')).split('\r\n').filter((l) => /^   \S.* = .* = /.test(l));
  const want = lines.map((l) => {
    const a = l.indexOf(' = '), b = l.indexOf(' = ', a + 3);
    return l.slice(3, a) + ' = ' + l.slice(b + 3).trim();
  });
  const got = shown.sections.entradas.filter((t) => t.caption.startsWith('Registro importado'))
    .flatMap((t) => t.rows).map((r) => r.name + ' = ' + full(r));
  if (want.length === 0 || JSON.stringify(want) !== JSON.stringify(got))
    fail('relatório da importação: o relatório tem ' + JSON.stringify(want) + ', a página mostra ' + JSON.stringify(got));
  ok('relatório da importação: ' + want.length + ' figuras iguais');
}

// Every number of every table: its shown digits read back to its title (a
// percentage to a hundred times it), and nothing on the page, drawn charts
// included, in E notation.
let numbers = 0;
for (const [id, tables] of Object.entries(shown.sections))
  for (const r of tables.flatMap((t) => t.rows))
    r.titles.forEach((title, k) => {
      const value = reportNumber(title) * (r.unit === '%' && /^p_(letra|classe_)/.test(r.name) ? 100 : 1);
      if (!readsBackTo(r.shown[k], value)) fail(`${id}: ${r.name} mostra ${JSON.stringify(r.shown[k])} para ${title}`);
      ++numbers;
    });
ok(numbers + ' números das tabelas relidos dos seus títulos (meia unidade do último algarismo)');
const visible = async () => {
  const e = await evaluate(`[document.body.innerText, ...window.__textoCanvas]`);
  const found = e.map((t) => t.match(kENotation)).filter((m) => m).map((m) => m[0]);
  if (found.length) fail('números em notação E na página: ' + found.slice(0, 5).join(', '));
  return e.length - 1;
};
ok('nenhum número em notação E no texto da página nem nos ' + (await visible()) + ' textos dos gráficos');

// ------------------------------------------------------------------ charts
if (shown.areas === 0 || shown.charts !== shown.areas) fail(`gráficos feitos ${shown.charts} de ${shown.areas}`);
for (const c of shown.canvases)
  if (c.ink < 0.01 * c.w * c.h || c.colours < 4) fail('gráfico em branco: ' + JSON.stringify(c));
ok(shown.canvases.length + ' gráficos desenhados, nenhum em branco');

// -------------------------------------------------------------- expected texts
if (expect) {
  for (const k of ['titulo', 'caso'])
    if (shown[k] !== expect[k]) fail(`${k}: esperado ${JSON.stringify(expect[k])}, mostrado ${JSON.stringify(shown[k])}`);
  if (shown.title !== expect.caso + ' \u2013 ' + expect.titulo) fail('título da janela ' + JSON.stringify(shown.title));
  const inputs = shown.sections.entradas.flatMap((t) => t.rows);
  for (const [name, want] of Object.entries(expect.entradas || {}))
    if (rowValue(inputs, name) !== want) fail(`entrada ${name}: esperado ${JSON.stringify(want)}, mostrado ${JSON.stringify(rowValue(inputs, name))}`);
  ok('os textos de entrada aparecem literalmente');
}

// --------------------------------------------------------------- screenshots
const metrics = await send('Page.getLayoutMetrics');
const size = metrics.cssContentSize || metrics.contentSize;
await shot(args.shots + '_pagina.png', {x: 0, y: 0, width: 1280, height: Math.min(size.height, 16000), scale: 1});

// The first chart: values under the cursor, a drag to zoom, a legend toggle.
const box = await evaluate(`(() => {
  const f = document.querySelector('figure.grafico');
  f.scrollIntoView();
  const o = f.querySelector('.u-over').getBoundingClientRect();
  const g = f.getBoundingClientRect();
  return {x: o.x, y: o.y, w: o.width, h: o.height, fx: g.x, fy: g.y + window.scrollY, fw: g.width, fh: g.height};
})()`);
const mouse = (type, x, y, extra = {}) => send('Input.dispatchMouseEvent', {type, x, y, button: 'left', ...extra});
const legend = () => evaluate(`[...document.querySelector('figure.grafico').querySelectorAll('.u-legend .u-value')].map((e) => e.textContent)`);
const pixels = () => evaluate(`(() => { const c = document.querySelector('figure.grafico canvas'); const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data; let h = 0; for (let i = 0; i < d.length; i += 97) h = (h * 31 + d[i]) >>> 0; return h; })()`);
const before = await pixels();
await mouse('mouseMoved', box.x + box.w * 0.5, box.y + box.h * 0.5, {button: 'none'});
await new Promise((r) => setTimeout(r, 100));
const values = await legend();
if (!values.some((v) => /\d/.test(v))) fail('nenhum valor sob o cursor na legenda: ' + JSON.stringify(values));
if (values.some((v) => kENotation.test(v) || (v !== '-' && /\d/.test(v) && !/^-?\d+(,\d+)?$/.test(v))))
  fail('valores sob o cursor fora da forma da página: ' + JSON.stringify(values));
ok('valores sob o cursor: ' + values.join(' | '));
await mouse('mousePressed', box.x + box.w * 0.2, box.y + box.h * 0.5, {clickCount: 1});
await mouse('mouseMoved', box.x + box.w * 0.3, box.y + box.h * 0.5);
await mouse('mouseMoved', box.x + box.w * 0.35, box.y + box.h * 0.5);
await mouse('mouseReleased', box.x + box.w * 0.35, box.y + box.h * 0.5, {clickCount: 1});
await new Promise((r) => setTimeout(r, 150));
const zoomed = await pixels();
if (zoomed === before) fail('arrastar não ampliou o gráfico');
// The zoomed chart's screenshot with the values under the cursor.
await mouse('mouseMoved', box.x + box.w * 0.6, box.y + box.h * 0.5, {button: 'none'});
await new Promise((r) => setTimeout(r, 100));
await shot(args.shots + '_zoom.png', {x: box.fx, y: box.fy, width: box.fw, height: box.fh, scale: 1});
ok('arrastar amplia o gráfico');
await mouse('mousePressed', box.x + box.w * 0.5, box.y + box.h * 0.5, {clickCount: 1});
await mouse('mouseReleased', box.x + box.w * 0.5, box.y + box.h * 0.5, {clickCount: 1});
await mouse('mousePressed', box.x + box.w * 0.5, box.y + box.h * 0.5, {clickCount: 2});
await mouse('mouseReleased', box.x + box.w * 0.5, box.y + box.h * 0.5, {clickCount: 2});
await new Promise((r) => setTimeout(r, 150));
await mouse('mouseMoved', box.x + box.w * 2, box.y - 200, {button: 'none'});
await new Promise((r) => setTimeout(r, 100));
if ((await pixels()) !== before) fail('o clique duplo não voltou à vista inteira');
ok('clique duplo volta à vista inteira');
const toggle = `(() => { const s = document.querySelector('figure.grafico .u-legend .u-series:nth-child(2)'); (s.querySelector('.u-label') || s).dispatchEvent(new MouseEvent('click', {bubbles: true})); return s.classList.contains('u-off'); })()`;
if (!(await evaluate(toggle))) fail('clicar na legenda não desligou a série');
if (await evaluate(toggle)) fail('clicar de novo na legenda não religou a série');
ok('a legenda liga e desliga as séries');

// A chart of quantities: each one picked from its selector is drawn.
const views = await evaluate(`(async () => {
  const out = [];
  for (const pick of document.querySelectorAll('select[data-grafico]')) {
    for (const o of pick.options) {
      pick.value = o.value;
      pick.dispatchEvent(new Event('change'));
      await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
      const c = document.querySelector('.area[data-grafico="' + pick.dataset.grafico + '"] canvas');
      const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      let ink = 0;
      for (let i = 0; i < d.length; i += 4) if (d[i + 3] && (d[i] < 235 || d[i + 1] < 235 || d[i + 2] < 235)) ink++;
      out.push({name: o.textContent, ink, size: c.width * c.height});
    }
    pick.value = '0';
    pick.dispatchEvent(new Event('change'));
  }
  return out;
})()`);
for (const v of views) if (v.ink < 0.01 * v.size) fail('grandeza em branco: ' + v.name);
if (views.length) ok(views.length + ' grandezas escolhidas no seletor, cada uma desenhada');
await visible();
ok('nenhum número em notação E com os valores sob o cursor e os eixos de cada grandeza');

// Printed (A4 at 96 px per inch, 12 mm margins): the charts and the tables
// fit the width of the text.
await send('Emulation.setDeviceMetricsOverride', {width: 703, height: 1000, deviceScaleFactor: 1, mobile: false});
await send('Emulation.setEmulatedMedia', {media: 'print'});
await new Promise((r) => setTimeout(r, 300));
const wide = await evaluate(`(() => {
  const width = document.documentElement.clientWidth;
  return [...document.querySelectorAll('canvas, table.figuras, figure.grafico')]
    .filter((e) => e.getBoundingClientRect().right > width + 1)
    .map((e) => e.tagName + ' ' + Math.round(e.getBoundingClientRect().right) + ' > ' + width);
})()`);
if (wide.length) fail('impressa, a página não cabe na largura: ' + wide.join(', '));
const printed = await send('Page.getLayoutMetrics');
await shot(args.shots + '_impressao.png', {x: 0, y: 0, width: 703, height: Math.min((printed.cssContentSize || printed.contentSize).height, 16000), scale: 1});
ok('impressa, os gráficos e as tabelas cabem na largura da página');

if (errors.length) fail('erros de JavaScript durante o uso: ' + errors.join(' | '));
await browser.close();
process.exit(0);
