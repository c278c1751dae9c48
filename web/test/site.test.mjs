// SPDX-License-Identifier: GPL-3.0-or-later
// The browser build played in headless Chromium: the first frame, an ocean game started and an
// action bought with the mouse, a reload that continues it, a forest game. The store is read
// back by the desktop game (its --export-preferences), from the file the page keeps in the
// browser's database. Run by scripts/test-web, which says what the variables hold.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createReadStream, existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import puppeteer from "puppeteer-core";

import { decodePng, distinctColours } from "./png.mjs";
import { buttonRect, pagePoint } from "./scenes.mjs";

const site = process.env.BV_WEB_SITE;
const scenes = process.env.BV_SCENES_DIR;
const desktopGame = process.env.BV_DESKTOP_BINARY;
const chromium = process.env.BV_CHROMIUM;
const shots = process.env.BV_WEB_SHOTS;
const kWidth = 1280;
const kHeight = 720;
// Generous bounds for what a slow machine needs; the times themselves are measured, not judged.
const kLoadSeconds = 120;
const kStepSeconds = 60;

const kTypes = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".txt": "text/plain" };

let server;
let origin;
let browser;
let page;
let lines = [];

function serve(dir) {
  return createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://here").pathname);
    const file = normalize(join(dir, path === "/" ? "index.html" : path));
    if (!file.startsWith(dir) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": kTypes[extname(file)] || "application/octet-stream" });
    createReadStream(file).pipe(response);
  });
}

before(async () => {
  server = serve(normalize(site));
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
  const args = ["--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-quic", "--autoplay-policy=no-user-gesture-required", "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader", "--lang=en-US", `--window-size=${kWidth},${kHeight}`];
  // Chromium refuses to start as root with its sandbox on.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  browser = await puppeteer.launch({ executablePath: chromium, headless: true, args,
    defaultViewport: { width: kWidth, height: kHeight } });
  page = await browser.newPage();
  page.on("console", (message) => lines.push(message.text()));
  page.on("pageerror", (error) => lines.push(`[page error] ${error.message}`));
});

after(async () => {
  await browser?.close();
  server?.close();
});

// Waits for a console line matching `pattern`, at most `seconds`, among the lines since `from`.
async function lineMatching(pattern, seconds = kStepSeconds, from = 0) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const found = lines.slice(from).find((l) => pattern.test(l));
    if (found) return found;
    const failure = lines.find((l) => l.startsWith("[page error]") || l.includes("Aborted("));
    if (failure || Date.now() > end) {
      await shot("failure");
      assert.fail(`${failure ? "the page failed" : "no console line matches " + pattern}; the console said:\n` +
        lines.slice(-40).join("\n"));
    }
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function shot(name) {
  if (!shots) return undefined;
  const file = join(shots, `${name}.png`);
  await page.screenshot({ path: file });
  return file;
}

// Clicks (or, on a touch screen, taps) the centre of the button bound to `binding` in that scene
// file, as a player would.
async function press(sceneFile, binding) {
  const r = buttonRect(join(scenes, sceneFile), binding);
  const { width, height, hasTouch } = page.viewport();
  const p = pagePoint(r.x + r.w / 2, r.y + r.h / 2, width, height);
  if (hasTouch) await page.touchscreen.tap(p.x, p.y);
  else await page.mouse.click(p.x, p.y);
  // The game reads input once a frame (20 a second): give it a few before the next click.
  await new Promise((resolve) => setTimeout(resolve, 300));
}

// Presses a button and waits for the scene it leads to.
async function pressInto(sceneFile, binding, next) {
  const from = lines.length;
  await press(sceneFile, binding);
  await lineMatching(new RegExp(`Scene "${next}" loaded`), kStepSeconds, from);
  await new Promise((resolve) => setTimeout(resolve, 300));
}

// From the mode choice into a new game of that mode, at the normal difficulty, with no bonus.
async function newGame(mode) {
  const [bonusFile, bonusBinding, bonusScene] = {
    Océan: ["choix-bonus.xml", "ChoixBonus.ChargerScene", "Choix Bonus"],
    Forêt: ["choix-bonus-foret.xml", "ChoisBonusForêt.ChargerScene", "Choix Bonus Forêt"],
  }[mode];
  await pressInto("choix-mode.xml", `ChoixMode.LoadScene(${mode})`, "Choix Difficulté");
  await pressInto("choix-difficulte.xml", "Difficulté.Normal", bonusScene);
  await pressInto(bonusFile, bonusBinding, `${mode} 4`);
}

// The store as the page keeps it, once everything committed has reached the browser's
// database, read by the desktop game: key → value.
async function store() {
  const end = Date.now() + kStepSeconds * 1000;
  while (!(await page.evaluate(() => Module.bvStoreKept()))) {
    if (Date.now() > end) assert.fail("the store was never copied to the browser's database");
    await new Promise((r) => setTimeout(r, 50));
  }
  // The database and its write-ahead log, as the page holds them.
  const files = await page.evaluate(() => {
    const out = {};
    for (const name of FS.readdir(Module.bvStoreDir)) {
      if (!name.startsWith("preferences.sqlite3")) continue;
      const data = FS.readFile(Module.bvStoreDir + "/" + name);
      let text = "";
      for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
      out[name] = btoa(text);
    }
    return out;
  });
  const dir = mkdtempSync(join(tmpdir(), "bv-web-store-"));
  try {
    for (const [name, bytes] of Object.entries(files))
      writeFileSync(join(dir, name), Buffer.from(bytes, "base64"), { mode: 0o600 });
    const out = execFileSync(desktopGame, ["--quiet", "--data-dir", dir, "--export-preferences", "-"], { encoding: "utf8" });
    const values = new Map();
    for (const line of out.split("\n")) {
      const [key, , value] = line.split("\t");
      if (key) values.set(key, value);
    }
    return values;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

test("the page shows the game's first frame and its log reaches the console", async (t) => {
  await page.goto(`${origin}/?lang=fr`);
  await lineMatching(/First frame shown/, kLoadSeconds);
  // On the page's clock, which starts when the page starts loading.
  const firstFrameMs = await page.evaluate(() => window.bvFirstFrameAt);
  t.diagnostic(`first frame ${Math.round(firstFrameMs)} ms after the page started loading`);
  assert.ok(lines.some((l) => l.startsWith("[debug] Data folder: ")), "the log's earlier lines are there too");
  // The first scene takes the language from the page's address and goes on to the menu.
  await lineMatching(/Scene "Menu" loaded/);
  await new Promise((r) => setTimeout(r, 1000));
  const file = await shot("first-frame");
  const picture = decodePng(await page.screenshot());
  assert.equal(picture.width, kWidth, file);
  assert.ok(lines.some((l) => l.startsWith("[debug] Window size: ")), "the window opened in the page");
  assert.ok(distinctColours(picture) > 200, `the canvas shows a drawn scene, not a blank page (${file})`);
});

let bought;
// The catalogue's rows are laid out in the order of the game's data file, whatever their order in
// the scene file: the first row of the simple tab stands where the scene's first row button is,
// and shows the first action the data file lists there.
const firstRowBinding = /onClick="(Ocean\.Click\(\d+\))"/.exec(readFileSync(join(scenes, "ocean.xml"), "utf8"))[1];
const firstAction = /<tab name="simple">\s*<action n="(\d+)"/.exec(
  readFileSync(join(scenes, "..", "games", "ocean.xml"), "utf8"))[1];

test("an ocean game started with the mouse buys an action", async () => {
  // The consent gate of the first launch, answered in a tab made square meanwhile: the game
  // follows the tab's size and letterboxes itself in it.
  await page.setViewport({ width: 700, height: 700 });
  await new Promise((r) => setTimeout(r, 1000));
  await press("menu.xml", "AgeTest.PushAge");
  await press("menu.xml", "AgeTest.PushConfidentialité");
  await shot("consent-square");
  await press("menu.xml", "AgeTest.Jai16Ans");
  await page.setViewport({ width: kWidth, height: kHeight });
  await new Promise((r) => setTimeout(r, 1000));
  await pressInto("menu.xml", "Menu.ChangeScene", "Choix Mode");
  await newGame("Océan");
  await press("ocean.xml", "Tutoriel.PasDeTutoriel");
  const from = lines.length;
  await press("ocean.xml", "Ocean.Action");
  // The ocean traces its gauges when the catalogue opens.
  await lineMatching(/^\[debug\] Faune : /, kStepSeconds, from);
  await press("ocean.xml", firstRowBinding);
  await press("ocean.xml", "Ocean.Acheter");
  await shot("ocean-bought");
  await press("ocean.xml", "Ocean.Back");
  await new Promise((r) => setTimeout(r, 2000));
  bought = await store();
  assert.equal(bought.get(`Action_${firstAction}`), "Ok", "the action is bought");
  assert.ok(Number(bought.get("DollarDépensés")) > 0, "its price was paid");
  assert.equal(bought.get("Charger"), "Océan", "the game is saved to be continued");
  // The browser's own language is English here: the address's ?lang=fr settled the first launch.
  assert.equal(bought.get("Langue"), "0", "the first launch took French from the address");
});

test("a reload continues the same ocean game with its purchase", async () => {
  assert.ok(bought, "an ocean game was bought into");
  lines = [];
  await page.reload();
  await lineMatching(/Scene "Menu" loaded/, kLoadSeconds);
  // Read before anything runs: what the page brought back from the browser's database.
  const kept = await store();
  assert.equal(kept.get(`Action_${firstAction}`), "Ok");
  assert.equal(kept.get("DollarDépensés"), bought.get("DollarDépensés"));
  assert.ok(Number(kept.get("Jour")) >= Number(bought.get("Jour")), "no day was lost");
  await pressInto("menu.xml", "Menu.Charger", "Océan 4");
  await new Promise((r) => setTimeout(r, 3000));
  await shot("ocean-continued");
  const going = await store();
  assert.equal(going.get(`Action_${firstAction}`), "Ok", "the continued game keeps its purchase");
  assert.ok(Number(going.get("Jour")) > Number(kept.get("Jour")), "the continued game goes on day by day");
});

test("the busy ocean's frame rate is measured", async (t) => {
  // The fast speed, the scenery full of what the days have brought: frames counted over 10 s.
  await press("ocean.xml", "Ocean.Vitesse2");
  await new Promise((r) => setTimeout(r, 5000));
  const reading = () => page.evaluate(() => [Module.bvFrames, performance.now(), Module.bvIdleMs]);
  const start = await reading();
  await new Promise((r) => setTimeout(r, 10000));
  const end = await reading();
  const fps = ((end[0] - start[0]) * 1000) / (end[1] - start[1]);
  const busy = 1 - (end[2] - start[2]) / (end[1] - start[1]);
  t.diagnostic(`busy ocean: ${fps.toFixed(1)} frames a second, the game busy ${(100 * busy).toFixed(0)} % of the time`);
  await shot("ocean-busy");
  assert.ok(end[0] > start[0], "the game's frames go on");
});

test("a forest game starts from the menu, played on a 4:3 touch screen", async () => {
  lines = [];
  // The game letterboxes itself in the tab, whatever its shape, and takes fingers as taps.
  await page.setViewport({ width: 800, height: 600, hasTouch: true });
  await page.goto(`${origin}/?scene=Menu`);
  await lineMatching(/Scene "Menu" loaded/, kLoadSeconds);
  await press("menu.xml", "Menu.ChangeScene");
  // A saved game is found: it is dropped for a new one.
  await pressInto("menu.xml", "Menu.NePasCharger", "Choix Mode");
  await newGame("Forêt");
  await press("foret.xml", "ForêtTuto.PasTuto");
  await new Promise((r) => setTimeout(r, 4000));
  await shot("forest");
  const forest = await store();
  assert.equal(forest.get("Charger"), "Forêt", "the forest game is the saved one");
  assert.ok(Number(forest.get("Semaine")) >= 2, "its weeks go on");
});

test("the keyboard plays in the page: Tab reaches the first control and Enter presses it", async () => {
  // The browser must leave Tab to the game rather than move its own focus out of the canvas.
  lines = [];
  await page.setViewport({ width: kWidth, height: kHeight });
  await page.goto(`${origin}/?scene=Menu`);
  await lineMatching(/Scene "Menu" loaded/, kLoadSeconds);
  await new Promise((r) => setTimeout(r, 500));
  await page.keyboard.press("Tab");
  await new Promise((r) => setTimeout(r, 300));
  await shot("keyboard-ring");
  // With a saved forest game, the first control is the one that continues it.
  const from = lines.length;
  await page.keyboard.press("Enter");
  await lineMatching(/Scene "Forêt 4" loaded/, kStepSeconds, from);
});
