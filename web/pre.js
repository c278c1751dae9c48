// SPDX-License-Identifier: GPL-3.0-or-later
// Runs inside the game's script before the program starts: the command line from the page's
// address, and the store's folder kept in the browser's own database (IndexedDB).
// The options that make sense in a page, as ?lang=en&scene=Menu&seed=7.
Module.arguments = (function () {
  var names = { lang: "--system-language", scene: "--scene", seed: "--seed", "ad-failures": "--ad-failures" };
  var args = [];
  new URLSearchParams(window.location.search).forEach(function (value, key) {
    if (names[key]) args.push(names[key], value);
    else if (key === "quiet") args.push("--quiet");
  });
  return args;
})();

// Where the game keeps its store: $HOME/.local/share/bleu-vert, as on a desktop.
Module.bvStoreDir = "/home/web_user/.local/share/bleu-vert";

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The game pauses in one place only (its frame loop); SDL's own short waits must not try to.
  ENV.SDL_EMSCRIPTEN_ASYNCIFY = "0";
  // The page is the display: its canvas, through SDL's browser driver.
  ENV.SDL_VIDEODRIVER = "emscripten";
  // The player's alone, as the game wants its data folder.
  FS.mkdirTree(Module.bvStoreDir, 0o700);
  FS.mount(IDBFS, {}, Module.bvStoreDir);
  FS.chmod(Module.bvStoreDir, 0o700);
  addRunDependency("bv-store");
  FS.syncfs(true, function (error) {
    if (error) console.error("[error] The saved game could not be read from the browser's storage: " + error);
    removeRunDependency("bv-store");
  });
});

// Copies the store to the browser's database after each commit. One copy runs at a time; a
// commit made meanwhile is copied when it ends, so the last one is never left out.
(function () {
  var copying = false;
  var again = false;
  function copy() {
    copying = true;
    again = false;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.error("[error] The game could not be saved in the browser's storage: " + error);
      if (again) copy();
      else if (Module.bvOnStoreKept) Module.bvOnStoreKept();
    });
  }
  Module.bvKeepFiles = function () {
    if (copying) again = true;
    else copy();
  };
  // Whether everything committed is in the browser's database (the tests wait for this).
  Module.bvStoreKept = function () {
    return !copying;
  };
})();
