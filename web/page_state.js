// The game pauses and falls silent while the player cannot see it: the page hidden (another tab,
// the phone locked) or a phone turned to portrait, where the page covers the game. The game hears
// both as its window losing focus and being minimised (velbrin_page_shown), as a desktop window
// does, so its one pause serves both; the page suspends the sound itself too. The game's end
// (QUIT) leaves a page that says so and offers to start again.
(function () {
  var portrait = matchMedia('(orientation: portrait) and (pointer: coarse)');
  var windowId = 0, away = false, ended = false, watched = null;

  function audio() { return Module.SDL2 && Module.SDL2.audioContext; }
  function silent() { return away || ended; }

  // The sound may start on a touch (SDL resumes it on the first one): not while the game is away.
  function watchAudio() {
    var context = audio();
    if (!context || context === watched) return;
    watched = context;
    context.addEventListener('statechange', function () {
      if (silent() && context.state === 'running') context.suspend();
    });
    if (silent()) context.suspend();
  }

  function update() {
    var now = document.visibilityState === 'hidden' || portrait.matches;
    if (now === away) return;
    away = now;
    var context = audio();
    if (context && !ended) {
      if (away) context.suspend();
      else context.resume();
    }
    if (windowId && !ended) _velbrin_page_shown(windowId, away ? 0 : 1);
  }

  Module.velbrinWindowOpened = function (id) {
    windowId = id;
    if (away) _velbrin_page_shown(windowId, 0);  // opened in portrait or in a hidden tab
  };
  Module.velbrinGameEnded = function () {
    ended = true;
    var context = audio();
    if (context) context.suspend();
    Module.velbrinPanel('ended', true);
  };
  Module.velbrinAway = function () { return away; };

  document.addEventListener('visibilitychange', update);
  portrait.addEventListener('change', update);
  setInterval(watchAudio, 1000);
  update();
})();
