// The web build's idle cost and start-up: node bench/web_idle.mjs [BUILD_WEB_DIR] [SECONDS]
// Prints the time from navigation to the first drawn grid, and the CPU share of the page's
// renderer process while the editor waits in its main loop.
import puppeteer from '../tests/web/node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js';
import {serveDirectory} from '../scripts/serve_web.mjs';

const directory = process.argv[2] || 'build-web';
const seconds = Number(process.argv[3] || 20);
const server = await serveDirectory(directory, 0);
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--headless=new', '--no-sandbox'],
});
const context = await browser.createBrowserContext();
const page = await context.newPage();
await page.setViewport({width: 1100, height: 700});
await page.goto(`http://127.0.0.1:${server.address().port}/`);
await page.waitForFunction(() => maskeditPage.firstShownMs !== null, {timeout: 30000});
// performance.now() starts with the navigation.
const firstShownMs = await page.evaluate(() => maskeditPage.firstShownMs);
console.log(`navigation to the first drawn grid: ${firstShownMs.toFixed(0)} ms`);

const cdp = await browser.target().createCDPSession();
async function rendererCpuSeconds() {
  const {processInfo} = await cdp.send('SystemInfo.getProcessInfo');
  return processInfo.filter(p => p.type === 'renderer').reduce((sum, p) => sum + p.cpuTime, 0);
}
await new Promise(resolve => setTimeout(resolve, 2000));
const before = await rendererCpuSeconds();
const startMs = Date.now();
await new Promise(resolve => setTimeout(resolve, seconds * 1000));
const used = (await rendererCpuSeconds()) - before;
const wallSeconds = (Date.now() - startMs) / 1000;
console.log(`idle renderer CPU over ${wallSeconds.toFixed(1)} s: ${(100 * used / wallSeconds)
  .toFixed(2)} % of a core (${used.toFixed(3)} s)`);
await browser.close();
server.close();
