// Only one tab of the game plays at a time: each tab holds its own copy of the saved data, and the
// later copy written back would erase what the other tab had won. The playing tab holds a Web Lock
// while it is open; a later tab shows a panel instead of the game, and starts by itself, on the
// data as the first tab left it, once that tab closes. A page that is not a secure context has no
// Web Locks: there the tabs ask each other over a BroadcastChannel.
(function () {
  var name = 'velbrin-game';

  function withLock(start, waiting) {
    navigator.locks.request(name, { ifAvailable: true }, function (lock) {
      if (lock) {
        start();
        return new Promise(function () {});  // held until the tab closes
      }
      waiting();
      navigator.locks.request(name, function () {
        start();
        return new Promise(function () {});
      });
    });
  }

  // A tab asks "hello" and plays unless a playing tab answers within a moment; of two tabs asking
  // at once the one with the lower number goes first. A waiting tab asks again every few seconds,
  // and at once when the playing tab says it is closing (a killed tab says nothing).
  function withChannel(start, waiting) {
    var channel = new BroadcastChannel(name);
    var me = Math.random(), playing = false, other = false, round = 0, retry = 0;
    channel.onmessage = function (e) {
      var m = e.data || {};
      if (m.type === 'hello' && playing) channel.postMessage({ type: 'playing' });
      else if (m.type === 'playing' && !playing) other = true;
      else if (m.type === 'hello' && !playing && m.id < me) other = true;
      else if (m.type === 'closed' && !playing) ask();
    };
    function ask() {
      var mine = ++round;  // an earlier round still waiting for answers is dropped
      clearTimeout(retry);
      other = false;
      channel.postMessage({ type: 'hello', id: me });
      setTimeout(function () {
        if (mine !== round) return;
        if (other) {
          waiting();
          retry = setTimeout(ask, 2000);
          return;
        }
        playing = true;
        addEventListener('pagehide', function () { channel.postMessage({ type: 'closed' }); });
        start();
      }, 400);
    }
    ask();
  }

  // Calls start() once this tab may play; waiting() while another tab plays.
  Module.velbrinClaimTab = function (start) {
    var started = false;
    var begin = function () {
      if (started) return;
      started = true;
      Module.velbrinPanel('other-tab', false);
      start();
    };
    var waiting = function () { Module.velbrinPanel('other-tab', true); };
    if (navigator.locks && navigator.locks.request) withLock(begin, waiting);
    else if (typeof BroadcastChannel === 'function') withChannel(begin, waiting);
    else begin();
  };

  // A page kept in the back-forward cache comes back with the data it had then, which another tab
  // may have changed since: it loads afresh instead.
  addEventListener('pageshow', function (e) { if (e.persisted) location.reload(); });
})();
