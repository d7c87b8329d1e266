// Hostile text into the web page: the example case run with titles, case
// names, record names and manufacturers holding markup, quotes, "</script>",
// "<!--", event-handler attributes and bytes that are not Windows-1252 text
// of their own (UTF-8 read as Windows-1252). Each page is loaded in headless
// chromium by check_page.mjs, which checks from the rendered page that each
// text shows literally and that none of them ran (window.__pwned is never
// set, no element gets an on... attribute, no dialog opens).
//
//   node hostile_text.mjs --bin PROGRAM --chromium BIN --shots DIR
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].slice(2)] = process.argv[i + 1];
const here = path.dirname(fileURLToPath(import.meta.url));
const examples = path.join(here, '..', '..', 'examples');

// The characters of bytes 0x80..0x9F in Windows-1252 (0: unused byte).
const kHigh = [0x20ac, 0, 0x201a, 0x192, 0x201e, 0x2026, 0x2020, 0x2021, 0x2c6, 0x2030, 0x160,
  0x2039, 0x152, 0, 0x17d, 0, 0, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014, 0x2dc,
  0x2122, 0x161, 0x203a, 0x153, 0, 0x17e, 0x178];
// Windows-1252 bytes of a JS string (every character must have one).
function cp1252(text) {
  return Buffer.from([...text].map((ch) => {
    const c = ch.codePointAt(0);
    if (c < 0x80 || (c >= 0xa0 && c <= 0xff)) return c;
    const i = kHigh.indexOf(c);
    if (c && i >= 0) return 0x80 + i;
    throw new Error('sem forma em Windows-1252: ' + ch);
  }));
}
// The text the program reads from Windows-1252 bytes.
const asRead = (bytes) => [...bytes].map((b) =>
  String.fromCodePoint(b >= 0x80 && b < 0xa0 && kHigh[b - 0x80] ? kHigh[b - 0x80] : b)).join('');
// A text quoted for the case file: between apostrophes, an apostrophe doubled.
const quoted = (bytes) => Buffer.concat([Buffer.from("'"), Buffer.from(bytes.toString('latin1').replaceAll("'", "''"), 'latin1'), Buffer.from("'")]);

// Título, Caso, record name, manufacturer (bytes as they are in the inputs).
const rows = [
  {titulo: '<script>window.__pwned=1</script>', caso: 'a<b>&c', original: 'reg<i>&amp;.txt',
    fabricante: '<svg/onload=window.__pwned=2>'},
  {titulo: '</script><script>window.__pwned=3</script><!--', caso: 'x"y\'z', original: 'r"e\'g.txt',
    fabricante: '"><img/src=x/onerror=window.__pwned=4>'},
  {titulo: '<img src=x onerror="window.__pwned=5"> & &amp; &lt;b&gt;', caso: '<!--',
    original: '--><b>.txt', fabricante: '</script><!--'},
  {titulo: '" onmouseover="window.__pwned=6" data-x="\' onclick=\'window.__pwned=7\'', caso: 'caso&#x3c;',
    original: 'registro.txt', fabricante: '\'onfocus=window.__pwned=8\''},
  {titulo: 'Ação € “aspas” ‘x’ – — … ™ Œœ', caso: 'ção€', original: 'regístro ç.txt', fabricante: 'ASCII_simples'},
  // UTF-8 bytes, which the inputs read as Windows-1252 bytes: shown as read.
  {titulo: Buffer.from('日本 ✓ <u>x</u> Ω', 'utf8'), caso: Buffer.from('ñ✓', 'utf8'),
    original: 'registro.txt', fabricante: 'utf8'},
];

const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'pagina-hostil-'));
let failures = 0;
rows.forEach((row, n) => {
  const bytes = (t) => (Buffer.isBuffer(t) ? t : cp1252(t));
  const titulo = bytes(row.titulo), caso = bytes(row.caso), original = bytes(row.original);
  const dir = path.join(tmp, 'caso' + n);
  for (const d of ['entrada', 'resultados', 'gnu']) fs.mkdirSync(path.join(dir, d), {recursive: true});
  fs.copyFileSync(path.join(examples, 'entrada', 'propulsigraf_3p0_dados_geral.txt'), path.join(dir, 'entrada', 'propulsigraf_3p0_dados_geral.txt'));
  fs.copyFileSync(path.join(examples, 'entrada', 'exemplo_registro.txt'),
    Buffer.concat([Buffer.from(path.join(dir, 'entrada') + '/'), original]));
  const lines = fs.readFileSync(path.join(examples, 'entrada', 'exemplo_caso.txt'), 'latin1').split('\r\n');
  const out = lines.map((l, i) => {
    if (i === 0) return Buffer.concat([quoted(original), Buffer.from('   ! original\r\n')]);
    if (i === 15) return Buffer.concat([quoted(caso), Buffer.from('   ! Caso\r\n')]);
    if (i === 16) return Buffer.concat([quoted(titulo), Buffer.from('   ! Titulo\r\n')]);
    return l === '' ? Buffer.alloc(0) : Buffer.from(l + '\r\n', 'latin1');
  });
  fs.writeFileSync(path.join(dir, 'entrada', 'exemplo_caso.txt'), Buffer.concat(out));
  const fab = "'" + row.fabricante.replaceAll("'", "''") + "'";
  fs.writeFileSync(path.join(dir, 'entrada', 'propulsigraf_3p0_opcoes.txt'),
    `certificacao = 1\r\neng = 1\r\nmotor_diametro_mm = 38\r\nmotor_comprimento_mm = 250\r\n` +
    `motor_massa_total_kg = 0.55\r\nmotor_fabricante = ${fab}\r\nrelatorio_html = 1\r\n`);
  const run = spawnSync(path.resolve(args.bin), [], {cwd: dir, env: {...process.env, PATH: '/nonexistent'}, encoding: 'utf8'});
  if (run.status !== 0) {
    console.error(`FALHA: linha ${n}: o programa terminou com ${run.status}: ${run.stderr}`);
    failures++;
    return;
  }
  const shownCaso = asRead(caso);
  const expect = {titulo: asRead(titulo), caso: shownCaso,
    entradas: {original: asRead(original), motor_fabricante: row.fabricante, 'Título': asRead(titulo)}};
  fs.writeFileSync(path.join(dir, 'esperado.json'), JSON.stringify(expect));
  // The page and the reports get plain names beside them (hard links), so
  // that the checker finds the reports by the page's name.
  const pages = fs.readdirSync(path.join(dir, 'resultados'), {encoding: 'buffer'})
    .filter((b) => b.toString('latin1').endsWith('_relatorio.html'));
  if (pages.length !== 1) {
    console.error(`FALHA: linha ${n}: ${pages.length} páginas escritas`);
    failures++;
    return;
  }
  const reports = path.join(dir, 'resultados');
  const plain = path.join(reports, 'pagina' + n);
  for (const b of fs.readdirSync(reports, {encoding: 'buffer'})) {
    const name = b.toString('latin1');
    const prefix = caso.toString('latin1');
    if (name.startsWith(prefix)) fs.linkSync(Buffer.concat([Buffer.from(reports + '/'), b]), plain + name.slice(prefix.length));
  }
  const check = spawnSync(process.execPath, ['--no-warnings', path.join(here, 'check_page.mjs'),
    '--chromium', args.chromium, '--page', plain + '_relatorio.html',
    '--shots', path.join(args.shots, 'hostil' + n), '--expect', path.join(dir, 'esperado.json')], {encoding: 'utf8'});
  process.stdout.write(check.stdout);
  process.stderr.write(check.stderr);
  if (check.status !== 0) failures++;
  else console.log(`ok: linha ${n} da tabela de textos hostis: ${JSON.stringify(expect.titulo)}`);
});
fs.rmSync(tmp, {recursive: true, force: true});
process.exit(failures ? 1 : 0);
