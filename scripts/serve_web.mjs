// Serves a directory (build-web/ by default) on 127.0.0.1 only: node scripts/serve_web.mjs [DIR]
// [PORT]. Also used by the web tests, which import serveDirectory.
import {createServer} from 'node:http';
import {readFile} from 'node:fs/promises';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {fileURLToPath} from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

// Resolves with the listening server; port 0 takes any free port. `mounts` serves other
// directories under URL prefixes ({'/scripts/': DIR}).
export function serveDirectory(directory, port, mounts = {}) {
  const server = createServer(async (request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    let root = resolve(directory);
    for (const [prefix, mounted] of Object.entries(mounts)) {
      if (!path.startsWith(prefix)) continue;
      root = resolve(mounted);
      path = path.slice(prefix.length - 1);
    }
    const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
    // Within the root itself, not a sibling whose name only starts like it.
    if (!file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': kTypes[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-store',
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise(done => server.listen(port, '127.0.0.1', () => done(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const directory = process.argv[2] || 'build-web';
  const server = await serveDirectory(directory, Number(process.argv[3] || 8640));
  console.log(`maskedit in the browser: http://127.0.0.1:${server.address().port}/`);
}
