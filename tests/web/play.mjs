// Plays the web build in headless Chromium at a phone's size, by touch, as a player would: the page
// loads without an error in the console; START begins a round; a touch while the line crosses the
// launch zone launches; the round ends and CLAIM adds the reward; the round's analytics events are
// in the browser's storage; sounds play through Web Audio; the launch vibrates; the picture follows
// a turn of the phone, and a touch on START still lands there; a reload keeps the balance; with the
// network cut, a reload still starts the game. Writes screenshots of the start and reward screens,
// and prints the page's figures (download size, time to the first frame, frame times). Usage: node
// play.mjs PAGE_FOLDER
import { launch } from "puppeteer-core";
import { createServer } from "node:http";
import { readFile, readdir, mkdir, stat } from "node:fs/promises";
import { gzipSync } from "node:zlib";
import path from "node:path";

const page_folder = path.resolve(process.argv[2] ?? "build-web");
const shots = path.join(page_folder, "screenshots");
const STEP_TIMEOUT = 120_000;
const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream",
                ".png": "image/png", ".webmanifest": "application/manifest+json" };

// Serves the page's folder and nothing outside it.
function serve(folder) {
  const server = createServer(async (request, response) => {
    const wanted = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    const file = path.join(folder, path.normalize(wanted === "/" ? "/index.html" : wanted));
    if (!file.startsWith(folder + path.sep)) return response.writeHead(403).end();
    try {
      const body = await readFile(file);
      response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] ?? "application/octet-stream" }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

async function downloadSizes(folder) {
  let raw = 0, gzip = 0;
  for (const name of await readdir(folder)) {
    const file = path.join(folder, name);
    if (!(await stat(file)).isFile() || !/\.(html|js|wasm|data|png|webmanifest)$/.test(name)) continue;
    const bytes = await readFile(file);
    raw += bytes.length;
    gzip += gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, gzip };
}

function fail(message) {
  throw new Error(message);
}

// The game's own account of itself (see src/app/web/WebProbe.h), or null before it runs.
const probe = (page) => page.evaluate(() =>
  typeof Module !== "undefined" && Module.calledRun ? JSON.parse(Module.UTF8ToString(Module._lifespan_probe())) : null);

async function waitFor(page, what, test) {
  const deadline = Date.now() + STEP_TIMEOUT;
  for (;;) {
    const state = await probe(page);
    if (state && test(state)) return state;
    if (Date.now() > deadline) fail(`timed out waiting until ${what}; the game said ${JSON.stringify(state)}`);
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}

async function tap(page, rect) {
  await page.touchscreen.tap(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);
}

// Milliseconds between animation frames over `count` frames: the median and the slowest.
const frameTimes = (page, count) => page.evaluate((frames) => new Promise((resolve) => {
  const times = [];
  const step = (now) => {
    times.push(now);
    if (times.length <= frames) return requestAnimationFrame(step);
    const gaps = times.slice(1).map((t, i) => t - times[i]).sort((a, b) => a - b);
    resolve({ median: gaps[gaps.length >> 1], slowest: gaps[gaps.length - 1] });
  };
  requestAnimationFrame(step);
}), count);

async function loadGame(page, url) {
  await page.goto(url, { waitUntil: "load" });
  const state = await waitFor(page, "the start screen is shown", (s) => s.frame >= 1 && s.buttons.StartButton);
  return { state, firstFrame: await page.evaluate(() => performance.now()) };
}

async function playRound(page, figures) {
  const start = await probe(page);
  await tap(page, start.buttons.StartButton);
  // Headless Chromium lets Web Audio run before any touch, so this sees the sounds, not the unlock.
  await waitFor(page, "Web Audio runs and the round's sounds play", (s) => s.sound.unlocked && s.sound.voices > 0);
  await waitFor(page, "the round has begun (the stretcher runs)", (s) => s.round && s.round.running && !s.buttons.StartButton);
  await waitFor(page, "the line is in the launch zone", (s) => s.round.closeFactor > 0 || s.round.flying);
  await page.touchscreen.tap(195, 600);
  const launched = await waitFor(page, "the baby flies", (s) => s.round.flying);
  if (launched.round.launchCloseFactor <= 0) fail(`the touch in the zone did not launch: ${JSON.stringify(launched.round)}`);
  const pulses = await page.evaluate(() => window.vibrations);
  if (!pulses.length) fail("the launch sent no vibration to navigator.vibrate");
  figures.flight = await frameTimes(page, 30);
  await waitFor(page, "the reward screen shows CLAIM", (s) => s.reward !== null && s.buttons.ClaimButton);
  await new Promise((resolve) => setTimeout(resolve, 1500));  // the screen eases in; a player reads it
  await page.screenshot({ path: path.join(shots, "reward.png") });
  const reward = await probe(page);
  if (!(reward.reward > 0)) fail(`the reward screen offers ${reward.reward} diamonds`);
  await tap(page, reward.buttons.ClaimButton);
  const after = await waitFor(page, "the next round's start screen", (s) => s.buttons.StartButton && s.balance !== reward.balance);
  if (after.balance !== reward.balance + reward.reward) {
    fail(`CLAIM gave a balance of ${after.balance}, not ${reward.balance} + ${reward.reward}`);
  }
  return { launch: launched.round.launchCloseFactor, reward: reward.reward, balance: after.balance };
}

// The page's drawing buffer follows the window when the phone turns, at the same pixel ratio.
async function turn(page, width, height, name) {
  await page.setViewport({ width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await waitFor(page, `the picture is ${width * 3}x${height * 3}`, (s) => s.screen[0] === width * 3 && s.screen[1] === height * 3);
  await page.screenshot({ path: path.join(shots, `${name}.png`) });
}

async function main() {
  await mkdir(shots, { recursive: true });
  const server = await serve(page_folder);
  // Every frame steps 1/60 s of game time, however slowly software rendering draws it, so that the
  // line stays in the launch zone for several frames and a touch lands while it is there.
  const url = `http://127.0.0.1:${server.address().port}/index.html?fixed-step`;
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");  // root has no sandbox to enter
  const browser = await launch({ executablePath: "/usr/bin/chromium", headless: true, args });
  const errors = [];
  try {
    const page = await browser.newPage();
    page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
    page.on("pageerror", (error) => errors.push(String(error)));
    // A vibrator that notes each pattern it is given (a headless browser has none to feel).
    await page.evaluateOnNewDocument(() => {
      window.vibrations = [];
      navigator.vibrate = (pattern) => { window.vibrations.push(pattern); return true; };
    });
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });

    const figures = {};
    const first = await loadGame(page, url);
    figures.firstFrame = first.firstFrame;
    figures.start = await frameTimes(page, 30);
    await page.screenshot({ path: path.join(shots, "start.png") });
    await turn(page, 844, 390, "start-landscape");
    await turn(page, 390, 844, "start");
    const round = await playRound(page, figures);
    console.log(`web: round played by touch: launch grade ${round.launch}, reward ${round.reward}, balance ${round.balance}`);
    const events = await page.evaluate(() => localStorage.getItem("lifespan/analytics/events.jsonl") ?? "");
    if (!events.includes('"status":"Start"') || !events.includes('"status":"Complete"')) {
      fail(`the round's analytics events are not in the browser's storage: ${JSON.stringify(events)}`);
    }

    const reloaded = await loadGame(page, url);
    if (reloaded.state.balance !== round.balance) fail(`after a reload the balance is ${reloaded.state.balance}, not ${round.balance}`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    const offline = await loadGame(page, url);
    if (offline.state.balance !== round.balance) fail(`offline, the balance is ${offline.state.balance}, not ${round.balance}`);
    console.log("web: the balance survives a reload; offline, a reload starts the game");
    await turn(page, 844, 390, "start-landscape");
    const wide = await probe(page);
    await tap(page, wide.buttons.StartButton);
    await waitFor(page, "a touch on START beside the bands begins a round", (s) => s.round && s.round.running);
    if (errors.length) fail(`the console showed errors:\n  ${errors.join("\n  ")}`);

    const size = await downloadSizes(page_folder);
    console.log(`web: download ${(size.raw / 1e6).toFixed(2)} MB, gzip ${(size.gzip / 1e6).toFixed(2)} MB; ` +
                `first frame ${figures.firstFrame.toFixed(0)} ms after navigation; frame time (median/slowest ms) ` +
                `start screen ${figures.start.median.toFixed(1)}/${figures.start.slowest.toFixed(1)}, ` +
                `flight ${figures.flight.median.toFixed(1)}/${figures.flight.slowest.toFixed(1)}; screenshots in ${shots}`);
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(`web test failed: ${error.stack}`);
  process.exit(1);
});
