// Headless chromium driven through the DevTools protocol over its pipe (file
// descriptors 3 to the browser and 4 from it, one JSON message ended by a NUL
// each: no port, no WebSocket, any Node version), with the network off:
// every request would go to a proxy that is not there.
//
//   const b = await openBrowser(chromium, fail);
//   await b.load(url);            // resolves on the load event
//   const v = await b.evaluate('document.title');
//   b.errors, b.requests, b.dialogs  // JavaScript errors, requests, dialogs seen
//   await b.evaluate('window.__textoCanvas')  // every text drawn on a canvas (the axes)
//   await b.shot(file, clip);     // a PNG screenshot
//   await b.close();
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

/// The start of a check of one page: its "--name value" arguments, the page's
/// path and file URL, and fail()/ok() lines naming the page (fail() exits 1).
/// The whole check fails after 60 s.
export function pageCheck() {
  const args = {};
  for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].slice(2)] = process.argv[i + 1];
  const page = path.resolve(args.page);
  const pageUrl = 'file://' + page.split('/').map(encodeURIComponent).join('/');
  const fail = (why) => {
    console.error('FALHA: ' + path.basename(page) + ': ' + why);
    process.exit(1);
  };
  const ok = (what) => console.log('ok: ' + path.basename(page) + ': ' + what);
  setTimeout(() => fail('tempo esgotado (60 s)'), 60000).unref();
  return {args, page, pageUrl, fail, ok};
}

export async function openBrowser(chromium, fail) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pagina-chromium-'));
  const flags = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--user-data-dir=' + profile, '--remote-debugging-pipe',
    '--proxy-server=http://127.0.0.1:9', '--proxy-bypass-list=<-loopback>',
    '--hide-scrollbars', '--window-size=1280,900', 'about:blank'];
  if (process.getuid && process.getuid() === 0) flags.unshift('--no-sandbox');
  const browser = spawn(chromium, flags, {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
  browser.stderr.on('data', () => {});
  const exited = new Promise((r) => browser.once('exit', r));
  const removeProfile = () => {
    try {
      fs.rmSync(profile, {recursive: true, force: true, maxRetries: 5});
    } catch {
      // the browser was still writing its profile: left in the temporary folder
    }
  };
  process.on('exit', () => {
    browser.kill('SIGKILL');
    removeProfile();
  });

  let nextId = 1;
  const waiting = new Map();
  const listeners = [];
  let pending = Buffer.alloc(0);  // bytes: a message's UTF-8 may be cut between chunks
  browser.stdio[4].on('data', (chunk) => {
    pending = Buffer.concat([pending, chunk]);
    let end;
    while ((end = pending.indexOf(0)) >= 0) {
      const msg = JSON.parse(pending.subarray(0, end).toString('utf8'));
      pending = pending.subarray(end + 1);
      if (msg.id && waiting.has(msg.id)) {
        const {resolve, reject} = waiting.get(msg.id);
        waiting.delete(msg.id);
        if (msg.error) reject(new Error(JSON.stringify(msg.error))); else resolve(msg.result);
      } else if (msg.method) {
        for (const l of listeners) l(msg);
      }
    }
  });
  let session = null;
  const send = (method, params = {}) => {
    const id = nextId++;
    const m = {id, method, params};
    if (session) m.sessionId = session;
    browser.stdio[3].write(JSON.stringify(m) + '\0');
    return new Promise((resolve, reject) => waiting.set(id, {resolve, reject}));
  };

  const {targetInfos} = await send('Target.getTargets');
  const target = targetInfos.find((t) => t.type === 'page');
  session = (await send('Target.attachToTarget', {targetId: target.targetId, flatten: true})).sessionId;

  const b = {send, errors: [], requests: [], dialogs: []};
  listeners.push((m) => {
    if (m.method === 'Runtime.exceptionThrown') b.errors.push(m.params.exceptionDetails.exception?.description || m.params.exceptionDetails.text);
    if (m.method === 'Runtime.consoleAPICalled' && (m.params.type === 'error' || m.params.type === 'assert'))
      b.errors.push('console.' + m.params.type + ': ' + m.params.args.map((a) => a.value ?? a.description).join(' '));
    if (m.method === 'Log.entryAdded' && m.params.entry.level === 'error') b.errors.push('log: ' + m.params.entry.text);
    if (m.method === 'Network.requestWillBeSent') b.requests.push(m.params.request.url);
    if (m.method === 'Page.javascriptDialogOpening') {
      b.dialogs.push(m.params.message);
      send('Page.handleJavaScriptDialog', {accept: true});
    }
  });
  await send('Page.enable');
  await send('Runtime.enable');
  await send('Log.enable');
  await send('Network.enable');
  await send('Network.emulateNetworkConditions', {offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
  await send('Emulation.setDeviceMetricsOverride', {width: 1280, height: 900, deviceScaleFactor: 1, mobile: false});
  // The texts the charts draw (their axes' ticks), which the DOM does not hold.
  await send('Page.addScriptToEvaluateOnNewDocument', {source: `(() => {
    const drawn = window.__textoCanvas = [];
    const fillText = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function (text, ...rest) {
      if (drawn.length < 20000) drawn.push(String(text));
      return fillText.call(this, text, ...rest);
    };
  })()`});

  b.evaluate = async (expression) => {
    const r = await send('Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true});
    if (r.exceptionDetails) fail('avaliação no navegador: ' + JSON.stringify(r.exceptionDetails));
    return r.result.value;
  };
  // Loads the page and waits for its charts (the body's data-graficos).
  b.load = async (url) => {
    const loaded = new Promise((r) => listeners.push((m) => { if (m.method === 'Page.loadEventFired') r(); }));
    await send('Page.navigate', {url});
    await loaded;
    for (let i = 0; i < 100 && !(await b.evaluate('document.body.hasAttribute("data-graficos")')); ++i)
      await new Promise((r) => setTimeout(r, 50));
    await new Promise((r) => setTimeout(r, 200));
  };
  b.shot = async (file, clip) => {
    const r = await send('Page.captureScreenshot', {format: 'png', captureBeyondViewport: true, ...(clip ? {clip} : {})});
    fs.writeFileSync(file, Buffer.from(r.data, 'base64'));
  };
  b.close = async () => {
    browser.kill('SIGKILL');
    await exited;
    removeProfile();
  };
  return b;
}

/// A number in E notation ("3.543149E+02", "1e-7") anywhere in a text.
export const kENotation = /\d(?:[.,]\d+)?[eE][-+]?\d+/;

/// A number as the pages show it read back: "354,3" -> 354.3, "-0,0078",
/// "1000"; "-" -> NaN, "∞" and "-∞"; undefined for any other text.
export function pageNumber(text) {
  if (text === '-') return NaN;
  if (text === '\u221e' || text === '-\u221e') return text.startsWith('-') ? -Infinity : Infinity;
  if (!/^-?\d+(,\d+)?$/.test(text)) return undefined;
  return Number(text.replace(',', '.'));
}

/// Whether `shown` (the page's text of a number) reads back to `value`
/// within half a unit of its last digit ("354,3" for 354.3149).
export function readsBackTo(shown, value) {
  const v = pageNumber(shown);
  if (v === undefined) return false;
  if (Number.isNaN(value) || !Number.isFinite(value)) return Object.is(v, value) || (Number.isNaN(v) && Number.isNaN(value));
  const comma = shown.indexOf(',');
  const half = 0.5 * 10 ** -(comma < 0 ? 0 : shown.length - comma - 1);
  return Math.abs(v - value) <= half * (1 + 1e-9) + Math.abs(value) * 1e-15;
}

/// A number's text as the reports and tables print it ("3.543149E+02",
/// "0.0078", "NaN", "-Infinity") read back.
export function reportNumber(text) {
  const t = text.trim();
  if (t === 'NaN') return NaN;
  if (/^[-+]?Inf(inity)?$/.test(t)) return t.startsWith('-') ? -Infinity : Infinity;
  return Number(t.replace(/[dD]/, 'E'));
}
