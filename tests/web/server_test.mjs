// The page's local server hands out files of its directory and nothing else, whatever the
// request's path: node server_test.mjs SCRATCH_DIR
import assert from 'node:assert/strict';
import {mkdirSync, rmSync, writeFileSync} from 'node:fs';
import {connect} from 'node:net';
import {join, resolve} from 'node:path';
import {test} from 'node:test';
import {serveDirectory} from '../../scripts/serve_web.mjs';

const scratch = resolve(process.argv[2]);
rmSync(scratch, {recursive: true, force: true});
// The served directory, and a sibling whose name starts like it.
mkdirSync(join(scratch, 'site'), {recursive: true});
mkdirSync(join(scratch, 'site-other'), {recursive: true});
writeFileSync(join(scratch, 'site', 'index.html'), 'the page');
writeFileSync(join(scratch, 'site-other', 'secret.txt'), 'not for the page');
writeFileSync(join(scratch, 'secret.txt'), 'not for the page');

// The status line of a request sent as it stands, without a client's own clean-up of the path.
function statusOf(port, path) {
  return new Promise((done, fail) => {
    const socket = connect(port, '127.0.0.1', () => socket.write(`GET ${path} HTTP/1.0\r\n\r\n`));
    let reply = '';
    socket.on('data', data => { reply += data; });
    socket.on('end', () => done(reply.split('\r\n')[0]));
    socket.on('error', fail);
  });
}

test('serves its own files and refuses every way out', async () => {
  const server = await serveDirectory(join(scratch, 'site'), 0);
  const {port} = server.address();
  try {
    const cases = [
      ['/', 'HTTP/1.1 200 OK'],
      ['/index.html', 'HTTP/1.1 200 OK'],
      ['/missing.html', 'HTTP/1.1 404 Not Found'],
      ['/..%2Fsecret.txt', 'HTTP/1.1 403 Forbidden'],
      ['/..%2Fsite-other/secret.txt', 'HTTP/1.1 403 Forbidden'],
      ['/%2E%2E%2F%2E%2E%2Fetc%2Fpasswd', 'HTTP/1.1 403 Forbidden'],
      ['/%E0%A4%A', 'HTTP/1.1 400 Bad Request'],
    ];
    for (const [path, status] of cases) assert.equal(await statusOf(port, path), status, path);
    // The server still answers after the bad ones.
    assert.equal(await statusOf(port, '/'), 'HTTP/1.1 200 OK');
  } finally {
    server.close();
  }
});
