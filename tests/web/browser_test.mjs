// The web build in Debian's headless chromium, each result held against the native replay of
// the same work: node browser_test.mjs BUILD_WEB_DIR MASKEDIT_REPLAY SCRATCH_DIR
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {existsSync, mkdirSync, readFileSync, rmSync, writeFileSync, copyFileSync} from 'node:fs';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {inflateSync} from 'node:zlib';
import {test, before, after} from 'node:test';
import puppeteer from 'puppeteer-core';
import {serveDirectory} from '../../scripts/serve_web.mjs';

const [buildWeb, replayBinary, scratch] = process.argv.slice(2).map(path => resolve(path));
const here = dirname(fileURLToPath(import.meta.url));
const kWidth = 640;
const kHeight = 480;
// A mask of 5 by 4 cells of 10 by 10, all empty.
const kSmallMask = Buffer.from('PPF*\0\0\0\0\n\n\0\x05\0\x04', 'latin1');

// An indexed PNG as its palette and its pixels' indices; the replay writes 8-bit ones.
function readIndexedPng(file) {
  const bytes = readFileSync(file);
  let width = 0, height = 0, depth = 0, palette = null;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      assert.equal(body[9], 3, `${file} is no palette PNG`);
    } else if (type === 'PLTE') {
      palette = body;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  assert.equal(depth, 8, `${file}: ${depth} bits a pixel`);
  const raw = inflateSync(Buffer.concat(data));
  const indices = new Uint8Array(width * height);
  const stride = width + 1;
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * stride];
    for (let x = 0; x < width; ++x) {
      const left = x > 0 ? indices[y * width + x - 1] : 0;
      const up = y > 0 ? indices[(y - 1) * width + x] : 0;
      const upLeft = x > 0 && y > 0 ? indices[(y - 1) * width + x - 1] : 0;
      const value = raw[y * stride + 1 + x];
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      indices[y * width + x] = (value + predicted) & 0xff;
    }
  }
  return {width, height, palette, indices};
}

// Runs the native replay of a script in a fresh directory holding `files`.
function nativeReplay(name, files = {}) {
  const dir = join(scratch, 'native', name);
  rmSync(dir, {recursive: true, force: true});
  mkdirSync(dir, {recursive: true});
  for (const [file, bytes] of Object.entries(files)) writeFileSync(join(dir, file), bytes);
  copyFileSync(join(here, 'scripts', `${name}.txt`), join(dir, `${name}.txt`));
  try {
    execFileSync(replayBinary, [`${name}.txt`], {cwd: dir, stdio: 'pipe'});
  } catch (error) {
    // The script's end is exit code 3.
    assert.equal(error.status, 3, `${name}: ${error.stderr}`);
  }
  return dir;
}

// Compares a 640 by 480 picture in true colour with a shot's indices through its palette; says
// where the first pixel differs.
function assertShowsShot(rgb, shot, what) {
  let differing = 0, first = null;
  for (let i = 0; i < kWidth * kHeight; ++i) {
    const index = shot.indices[i];
    for (let c = 0; c < 3; ++c) {
      if (rgb[i * 3 + c] !== shot.palette[index * 3 + c]) {
        if (first === null) first = {x: i % kWidth, y: Math.floor(i / kWidth), index};
        ++differing;
        break;
      }
    }
  }
  assert.equal(differing, 0, `${what}: ${differing} pixels differ, the first at ` +
               `${JSON.stringify(first)}`);
}

let server;
let browser;
before(async () => {
  rmSync(scratch, {recursive: true, force: true});
  mkdirSync(scratch, {recursive: true});
  server = await serveDirectory(buildWeb, 0, {'/scripts/': join(here, 'scripts'),
                                               '/scratch/': scratch});
  browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--headless=new', '--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
  });
});
after(async () => {
  await browser?.close();
  server?.close();
});

function pageUrl(query = '') {
  return `http://127.0.0.1:${server.address().port}/${query}`;
}

// A page in a browser context of its own, so that its storage starts empty.
async function openPage(context, query = '') {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', error => errors.push(error.message));
  page.errors = errors;
  // Wide enough for a scale of 2, so that a fault in scaling shows.
  await page.setViewport({width: 1600, height: 1000});
  await page.goto(pageUrl(query));
  await page.waitForFunction(() => maskeditPage.firstShownMs !== null, {timeout: 30000});
  return page;
}

// The canvas read back, one pixel of each scaled screen pixel, as red, green, blue.
async function canvasScreen(page) {
  const values = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const scale = maskeditPage.scale;
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const out = [];
    for (let y = 0; y < 480; ++y) {
      for (let x = 0; x < 640; ++x) {
        const at = ((y * scale) * canvas.width + x * scale) * 4;
        out.push(data[at], data[at + 1], data[at + 2]);
      }
    }
    return out;
  });
  return Uint8Array.from(values);
}

// A person's hand on the canvas, in screen pixels: presses held 80 to 200 ms.
function hand(page) {
  const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
  const place = async (x, y) => {
    const box = await (await page.$('#screen')).boundingBox();
    const scale = await page.evaluate(() => maskeditPage.scale);
    return {x: box.x + (x + 0.5) * scale, y: box.y + (y + 0.5) * scale};
  };
  return {
    sleep,
    async move(x, y) {
      const at = await place(x, y);
      await page.mouse.move(at.x, at.y, {steps: 4});
      await sleep(100);
    },
    async click(x, y, button = 'left', hold = 120) {
      await this.move(x, y);
      await page.mouse.down({button});
      await sleep(hold);
      await page.mouse.up({button});
      await sleep(300);
    },
    async drag(from, to) {
      await this.move(...from);
      await page.mouse.down();
      await sleep(120);
      const at = await place(...to);
      await page.mouse.move(at.x, at.y, {steps: 10});
      await sleep(150);
      await page.mouse.up();
      await sleep(300);
    },
    async key(name) {
      await page.keyboard.press(name, {delay: 100});
      await sleep(400);
    },
  };
}

// The screen when it has stopped changing for a moment.
async function settledScreen(page) {
  await new Promise(resolve => setTimeout(resolve, 500));
  return canvasScreen(page);
}

test('the page shows the start-up grid as the replay does', async () => {
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  assert.equal(await page.evaluate(() => maskeditPage.scale), 2);
  const shot = readIndexedPng(join(nativeReplay('start'), 'start.png'));
  assertShowsShot(await settledScreen(page), shot, 'start-up grid');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a person\'s work saves the replay\'s cells, downloads and survives a reload', async () => {
  const native = nativeReplay('work');
  const downloads = join(scratch, 'downloads');
  mkdirSync(downloads, {recursive: true});
  const context = await browser.createBrowserContext(
      {downloadBehavior: {policy: 'allow', downloadPath: downloads}});
  const page = await openPage(context);
  const person = hand(page);
  await person.drag([45, 45], [145, 125]);
  await person.click(100, 50, 'right');
  await person.click(150, 162);
  await person.key('Enter');
  await person.click(100, 50, 'right');
  await person.click(150, 257);
  await person.click(325, 295);
  await person.key('Enter');
  await person.sleep(600);
  await person.move(500, 400);
  assertShowsShot(await settledScreen(page), readIndexedPng(join(native, 'work.png')),
                  'after the work');
  const saved = readFileSync(join(native, 'Mask.ppf'));

  // The download link beside the canvas gives the file byte for byte.
  const link = await page.waitForSelector('#file-list a[download="Mask.ppf"]');
  await link.click();
  const downloaded = join(downloads, 'Mask.ppf');
  for (let i = 0; i < 50 && !existsSync(downloaded); ++i) await person.sleep(100);
  assert.deepEqual(readFileSync(downloaded), saved);

  await page.reload();
  await page.waitForFunction(() => maskeditPage.firstShownMs !== null, {timeout: 30000});
  await page.waitForSelector('#file-list a[download="Mask.ppf"]');
  const kept = await page.evaluate(() => Array.from(maskeditPage.readFile('Mask.ppf')));
  assert.deepEqual(Buffer.from(kept), saved);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a file given to the page loads through the file dialog', async () => {
  const native = nativeReplay('load', {'a.ppf': kSmallMask});
  const context = await browser.createBrowserContext();
  const page = await openPage(context);
  writeFileSync(join(scratch, 'a.ppf'), kSmallMask);
  const picker = await page.$('#picker');
  await picker.uploadFile(join(scratch, 'a.ppf'));
  await page.waitForSelector('#file-list a[download="a.ppf"]');
  const person = hand(page);
  await person.click(100, 50, 'right');
  await person.click(150, 282, 'left', 120);
  // A person's double-click on the first file.
  await person.move(220, 283);
  await page.mouse.down();
  await person.sleep(90);
  await page.mouse.up();
  await person.sleep(80);
  await page.mouse.down();
  await person.sleep(90);
  await page.mouse.up();
  await person.sleep(800);
  await person.click(470, 360);
  await person.move(500, 400);
  assertShowsShot(await settledScreen(page), readIndexedPng(join(native, 'load.png')),
                  'after the load');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the page plays a script to the replay\'s very shot and file', async () => {
  const native = nativeReplay('work');
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(pageUrl('?replay=/scripts/work.txt'));
  await page.waitForFunction(() => maskeditPage.exitCode !== null, {timeout: 60000});
  const result = await page.evaluate(() => ({
    exitCode: maskeditPage.exitCode,
    shot: Array.from(maskeditPage.pictures['work.png'].bytes),
    saved: Array.from(maskeditPage.readFile('Mask.ppf')),
  }));
  assert.equal(result.exitCode, 3);
  const shot = readIndexedPng(join(native, 'work.png'));
  assert.deepEqual(Uint8Array.from(result.shot), shot.indices);
  assert.deepEqual(Buffer.from(result.saved), readFileSync(join(native, 'Mask.ppf')));
  await context.close();
});
