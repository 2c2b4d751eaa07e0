// The browser side of the engine's platform code, linked into the web build.
mergeInto(LibraryManager.library, {
  // Counts frames; once a second the page gets the rate (Module.velbrinFps, Module.onFrameRate).
  // SDL's audio code calls these helpers of Emscripten's without declaring them; they ride along here.
  velbrin_frame_done__deps: ['$autoResumeAudioContext', '$dynCall'],
  velbrin_frame_done: function () {
    var now = performance.now();
    Module.velbrinFrames = (Module.velbrinFrames || 0) + 1;
    if (Module.velbrinFrames === 1) Module.velbrinFirstFrameAt = now;  // for the load figures
    if (Module.velbrinRateSince === undefined) {
      Module.velbrinRateSince = now;
      Module.velbrinRateFrames = Module.velbrinFrames;
    } else if (now - Module.velbrinRateSince >= 1000) {
      Module.velbrinFps = (Module.velbrinFrames - Module.velbrinRateFrames) * 1000 / (now - Module.velbrinRateSince);
      Module.velbrinRateSince = now;
      Module.velbrinRateFrames = Module.velbrinFrames;
      if (Module.onFrameRate) Module.onFrameRate(Module.velbrinFps);
    }
  },

  // The canvas is drawn at device pixels (SDL asks this for the ratio), up to a budget of pixels
  // a phone's GPU fills at 60 frames a second; past it the ratio shrinks to fit.
  emscripten_get_device_pixel_ratio: function () {
    var ratio = devicePixelRatio || 1;
    var canvas = Module.canvas;
    var w = (canvas && canvas.clientWidth) || innerWidth, h = (canvas && canvas.clientHeight) || innerHeight;
    var budget = 2560 * 1440;
    if (w * h * ratio * ratio > budget) ratio = Math.sqrt(budget / (w * h));
    return Math.max(1, ratio);
  },

  // The frame loop has stopped (QUIT): the page says so instead of showing a frozen game.
  velbrin_game_ended: function () {
    if (Module.velbrinGameEnded) Module.velbrinGameEnded();
  },

  // One GET through fetch. The answer goes back to velbrin_fetch_finished between frames.
  velbrin_fetch_start: function (id, urlPtr, connectTimeoutMs, timeoutMs, maxBodyBytes) {
    var url = UTF8ToString(urlPtr);
    var calls = Module.velbrinFetches || (Module.velbrinFetches = new Map());
    var controller = new AbortController();
    var call = { controller: controller, reason: '' };
    calls.set(id, call);
    var giveUp = function (reason) {
      call.reason = reason;
      controller.abort();
    };
    call.connectTimer = setTimeout(function () { giveUp('Timeout was reached'); }, connectTimeoutMs);
    call.totalTimer = setTimeout(function () { giveUp('Timeout was reached'); }, timeoutMs);
    var finish = function (status, error, bytes) {
      if (calls.get(id) !== call) return;  // abandoned by the game
      calls.delete(id);
      clearTimeout(call.connectTimer);
      clearTimeout(call.totalTimer);
      var errorPtr = 0, bodyPtr = 0, length = bytes ? bytes.length : 0;
      if (error) {
        var size = lengthBytesUTF8(error) + 1;
        errorPtr = _malloc(size);
        stringToUTF8(error, errorPtr, size);
      }
      if (length) {
        bodyPtr = _malloc(length);
        HEAPU8.set(bytes, bodyPtr);
      }
      _velbrin_fetch_finished(id, status, errorPtr, bodyPtr, length);
      if (errorPtr) _free(errorPtr);
      if (bodyPtr) _free(bodyPtr);
    };
    var chunks = [], received = 0;
    fetch(url, { signal: controller.signal, redirect: 'manual', cache: 'no-store' })
      .then(function (response) {
        clearTimeout(call.connectTimer);
        if (response.type === 'opaqueredirect') return finish(0, 'redirect not followed', null);
        var status = response.status;
        var reader = response.body ? response.body.getReader() : null;
        var done = function () {
          var bytes = new Uint8Array(received), at = 0;
          chunks.forEach(function (c) { bytes.set(c, at); at += c.length; });
          finish(status, status >= 400 ? 'HTTP ' + status : '', bytes);
        };
        if (!reader) return done();
        var pump = function () {
          return reader.read().then(function (part) {
            if (part.done) return done();
            chunks.push(part.value);
            received += part.value.length;
            // As on the desktop: an answer past the cap fails instead of filling memory.
            if (received > maxBodyBytes) {
              giveUp('the answer is larger than ' + maxBodyBytes + ' bytes');
              return finish(0, call.reason, null);
            }
            return pump();
          });
        };
        return pump();
      })
      .catch(function (e) {
        finish(0, call.reason || (e && e.message) || 'the request failed', null);
      });
  },

  velbrin_fetch_abort: function (id) {
    var calls = Module.velbrinFetches;
    var call = calls && calls.get(id);
    if (!call) return;
    calls.delete(id);
    clearTimeout(call.connectTimer);
    clearTimeout(call.totalTimer);
    call.controller.abort();
  },
});
