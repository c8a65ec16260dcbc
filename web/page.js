// The page around the game: draws what the module (web_glue.cpp) tells it,
// and forwards clicks, keys and the timer's ticks to it. No rule of the game
// lives here; every command is a call into the module, which decides.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const FLIGHT_TIMER_MS = 100;
  const PRESS_SHOWN_MS = 150;

  // The lists the module numbers its messages by (page_protocol.h, built
  // into protocol.js).
  const {NUMBERS: NUMBER, FLAGS: FLAG, TEXTS: TEXT, SHEETS: SHEET, LIMITS: LIMIT} = window.veskProtocol;
  const limits = {};  // the most the module takes of each input, as it says

  // ---- Languages: the page's own texts, marked as the window's are, so
  // lupdate keeps one catalogue (translations/) for both; the build turns
  // it into catalogue.js. Japanese shows the sources as they are.

  function VESK_TEXT(context, source) { return {context, source}; }

  const LANGUAGE_KEY = 'vesk/preferences/language';  // beside the voice, never among the records
  let language = 'ja';

  // As the desktop decides: Japanese for Japanese, English for English and
  // for any language the game does not have.
  function languageFor(names) {
    for (const name of names) {
      if (name === 'C' || name.startsWith('ja')) return 'ja';
      if (name.startsWith('en')) return 'en';
    }
    return 'en';
  }

  function chosenLanguage() {
    let chosen = null;
    try { chosen = localStorage.getItem(LANGUAGE_KEY); } catch (e) { chosen = null; }
    if (chosen === 'ja' || chosen === 'en') return chosen;
    return languageFor(navigator.languages || [navigator.language || '']);
  }

  function tr(text) {
    if (language === 'ja') return text.source;
    const catalogue = (window.veskCatalogue || {})[language] || {};
    const translation = catalogue[text.context + '\u001f' + text.source];
    return translation === undefined ? text.source : translation;
  }

  // Where each of the page's own texts goes: a selector, and 'text', 'first'
  // (the text before a key's caption) or an attribute.
  const LEVEL_NAMES = [VESK_TEXT('MainWindow', '初級'), VESK_TEXT('MainWindow', '中級'), VESK_TEXT('MainWindow', '上級')];
  const VERIFIED = VESK_TEXT('MainWindow', 'リプレイで確認済み');
  const PAGE_TEXTS = [
    ['#menubar', 'aria-label', VESK_TEXT('Web', 'メニュー')],
    ['#info', 'text', VESK_TEXT('MainWindow', '情報')],
    ['#info', 'title', VESK_TEXT('MainWindow', '情報 (遊び方は F1)')],
    ['#sound', 'title', VESK_TEXT('MainWindow', '音声のオン・オフ: M')],
    ['#replayMenuButton', 'text', VESK_TEXT('Replays', 'リプレイ')],
    ['#replayMenu', 'aria-label', VESK_TEXT('Replays', 'リプレイ')],
    ['#replayLast', 'first', VESK_TEXT('Web', '最後の飛行')],
    ['#copyLink', 'text', VESK_TEXT('Replays', '最後の飛行のリンクをコピー')],
    ['#flightLog', 'text', VESK_TEXT('Replays', '飛行ログ…')],
    ['#replayRecord0', 'text', VESK_TEXT('Replays', '記録飛行 初級')],
    ['#replayRecord1', 'text', VESK_TEXT('Replays', '記録飛行 中級')],
    ['#replayRecord2', 'text', VESK_TEXT('Replays', '記録飛行 上級')],
    ['#demo', 'text', VESK_TEXT('Replays', 'デモ')],
    ['#recordsMenuButton', 'text', VESK_TEXT('Web', '記録')],
    ['#recordsMenu', 'aria-label', VESK_TEXT('Web', '記録')],
    ['#exportRecords', 'text', VESK_TEXT('Web', '記録を書き出す (TAV.ini)')],
    ['#importRecords', 'text', VESK_TEXT('Web', '記録を読み込む…')],
    ['#quit', 'text', VESK_TEXT('Web', '終了')],
    ['#Label2', 'text', VESK_TEXT('MainWindow', 'ザンテオゲーム (Ver 1.00)')],
    ['#Picture1', 'aria-label', VESK_TEXT('MainWindow', '飛行画面')],
    ['#Picture1', 'title', VESK_TEXT('MainWindow', 'P で一時停止・再開')],
    ['#noticeText', 'text', VESK_TEXT('MainWindow', '一時停止 — P で再開')],
    ['#noticeTap', 'text', VESK_TEXT('Web', 'タップで再開')],
    ['#padBurn', 'aria-label', VESK_TEXT('Web', '点火 (押している間)')],
    ['#loading', 'text', VESK_TEXT('Web', '読み込み中…')],
    ['#Command2_0', 'title', VESK_TEXT('MainWindow', '点火: Space か ↑ を押している間')],
    ['#Command2_1', 'title', VESK_TEXT('MainWindow', '停止: Space か ↑ を離す')],
    ['#Label1_2', 'text', VESK_TEXT('MainWindow', 'ロケット推進装置')],
    ['#Command1', 'title', VESK_TEXT('MainWindow', 'スタート: Enter')],
    ['#SSOption1_0', 'title', VESK_TEXT('MainWindow', 'キー 1')],
    ['#SSOption1_1', 'title', VESK_TEXT('MainWindow', 'キー 2')],
    ['#SSOption1_2', 'title', VESK_TEXT('MainWindow', 'キー 3')],
    ['#SSOption1_0 span', 'text', VESK_TEXT('MainWindow', '初 級')],
    ['#SSOption1_1 span', 'text', VESK_TEXT('MainWindow', '中 級')],
    ['#SSOption1_2 span', 'text', VESK_TEXT('MainWindow', '上 級')],
    ['#SSPanel2', 'aria-label', VESK_TEXT('MainWindow', '月面モニター')],
    ['#Label1_3', 'text', VESK_TEXT('MainWindow', '月面モニター')],
    ['#SSPanel1', 'aria-label', VESK_TEXT('MainWindow', '残りエネルギー')],
    ['#SSPanel3', 'aria-label', VESK_TEXT('MainWindow', 'スピード')],
    ['#Label1_0', 'text', VESK_TEXT('MainWindow', '残りエネルギー')],
    ['#Label1_1', 'text', VESK_TEXT('MainWindow', 'スピード')],
    ['#Picture2', 'aria-label', VESK_TEXT('MainWindow', '月面基地からのメッセージ')],
    ['#Picture2', 'title', VESK_TEXT('MainWindow', 'G で計器とメッセージを読み上げ')],
    ['#Label1_4', 'text', VESK_TEXT('MainWindow', '月面基地からのメッセージ')],
    ['#Label4_0', 'text', VESK_TEXT('MainWindow', '初  級')],
    ['#Label4_1', 'text', VESK_TEXT('MainWindow', '中  級')],
    ['#Label4_2', 'text', VESK_TEXT('MainWindow', '上  級')],
    ['#messageYes', 'text', VESK_TEXT('Web', 'はい(Y)')],
    ['#messageNo', 'text', VESK_TEXT('Web', 'いいえ(N)')],
    ['#Form2_Label2', 'text', VESK_TEXT('NewRecordDialog', '入力文字は半角７文字以内です。')],
  ];
  for (let level = 0; level < 3; ++level) {
    PAGE_TEXTS.push(['#padLevel' + level, 'text', LEVEL_NAMES[level]]);
    PAGE_TEXTS.push(['#HighScoreRow' + level, 'aria-label', LEVEL_NAMES[level]]);
    PAGE_TEXTS.push(['#verified' + level, 'title', VERIFIED], ['#verified' + level, 'aria-label', VERIFIED]);
  }
  const TITLE = VESK_TEXT('Web', 'VESK — ザンテオゲーム');
  const PAUSE = VESK_TEXT('Web', '一時停止');
  const RESUME = VESK_TEXT('Web', '再開');
  const COPIED = VESK_TEXT('Web', '最後の飛行のリンクをコピーしました。');
  const IN_ADDRESS_BAR = VESK_TEXT('Web', '最後の飛行のリンクをアドレス欄に入れました。');

  const face = {
    landerTop: 0, flameTop: 0, wreckTop: 0, wreckLeft: 0, surfaceTop: 0,
    fuel: 0, fuelColour: 0x0000ff, monitor: 0, speed: 0, speedColour: 0xffff80,
    landerShown: true, flameShown: false, wreckShown: false,
  };
  const boxes = {};  // id -> {left, top, width, height} in pixels, from the layout table
  let ready = false;
  let busy = false;  // a call into the module is running (perhaps asleep at a box)
  let timerRuns = false;
  let timer = null;
  let manualClock = false;
  let stopped = false;
  let scale = 1;
  let plays = 0;  // clips started, for the tests
  let lastMessage = '';  // as the core worded it, CR LF and all
  const said = [];  // what the voice said, for the tests
  const rows = [];  // each level's name and score, as last shown
  let answerOnHide = null;  // the new-record dialog's answer, should the page be hidden or closed

  // ---- Calls into the module, one at a time.

  function call(name, types, args) {
    if (!ready || busy) return Promise.resolve(false);
    busy = true;
    return Module.ccall(name, 'number', types || [], args || [], {async: true})
      .then(() => true)
      .finally(() => {
        busy = false;
        setTimeout(settleEngine);
      });
  }

  function tick() {
    if (!timerRuns) return Promise.resolve(false);
    return call('vesk_tick');
  }

  function setTimer(run) {
    timerRuns = run;
    if (manualClock) return;
    if (run && timer === null) {
      timer = setInterval(tick, FLIGHT_TIMER_MS);
    } else if (!run && timer !== null) {
      clearInterval(timer);
      timer = null;
    }
  }

  // ---- Drawing.

  const art = {};
  for (const name of ['star_field', 'moon_surface', 'flame', 'lander', 'wreck']) {
    art[name] = new Image();
    art[name].src = name + '.svg';
    art[name].onload = () => requestDraw();
  }

  let drawQueued = false;
  function requestDraw() {
    if (drawQueued) return;
    drawQueued = true;
    requestAnimationFrame(() => {
      drawQueued = false;
      draw();
    });
  }

  function sizeCanvas(canvas, width, height) {
    const dpr = (window.devicePixelRatio || 1) * scale;
    const w = Math.round(width * dpr), h = Math.round(height * dpr);
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    const context = canvas.getContext('2d');
    context.setTransform(w / width, 0, 0, h / height, 0, 0);
    return context;
  }

  function colour(rgb) { return '#' + (rgb >>> 0).toString(16).padStart(6, '0'); }

  // The play area: the star field, then the surface, the flame, the lander
  // and the wreck, each at its place snapped to the device's pixel grid.
  function drawSky() {
    const area = boxes.Picture1;
    if (!area) return;
    const context = sizeCanvas($('sky'), area.width, area.height);
    const dpr = context.getTransform().a;
    const snap = (v) => Math.round(v * dpr) / dpr;
    context.fillStyle = '#000';
    context.fillRect(0, 0, area.width, area.height);
    const stars = boxes.starField;
    if (art.star_field.complete && stars) context.drawImage(art.star_field, stars.left, stars.top, stars.width, stars.height);
    // Before the module is ready, the pictures where the window first shows them.
    const sprites = [
      ['moon_surface', 'surface', true, 0, ready ? face.surfaceTop : boxes.surface.top],
      ['flame', 'flame', face.flameShown, boxes.flame.left, face.flameTop],
      ['lander', 'lander', face.landerShown, boxes.lander.left, ready ? face.landerTop : boxes.lander.top],
      ['wreck', 'wreck', face.wreckShown, face.wreckLeft, face.wreckTop],
    ];
    for (const [file, id, shown, left, top] of sprites) {
      if (!shown || !art[file].complete) continue;
      context.drawImage(art[file], snap(left), snap(top), boxes[id].width, boxes[id].height);
    }
  }

  // A raised panel: light top and left, dark bottom and right, 2 px.
  function drawBevel(context, w, h) {
    for (let i = 0; i < 2; ++i) {
      context.fillStyle = '#fff';
      context.fillRect(i, i, w - 2 * i - 1, 1);
      context.fillRect(i, i, 1, h - 2 * i - 1);
      context.fillStyle = '#808080';
      context.fillRect(i, h - 1 - i, w - 2 * i, 1);
      context.fillRect(w - 1 - i, i, 1, h - 2 * i);
    }
  }

  function clampPercent(p) { return p > 0 ? Math.min(p, 100) : 0; }

  function drawBar(id, percent, fill, background) {
    const box = boxes[id];
    const context = sizeCanvas($(id).firstElementChild, box.width, box.height);
    const dpr = context.getTransform().d;
    const fw = box.width - 4, fh = box.height - 4;
    context.fillStyle = background;
    context.fillRect(2, 2, fw, fh);
    const rows = Math.round(fh * dpr);
    const filled = Math.round(rows * clampPercent(percent) / 100) / dpr;
    context.fillStyle = fill;
    context.fillRect(2, 2 + fh - filled, fw, filled);
    drawBevel(context, box.width, box.height);
  }

  // The monitor's circle covers exactly its share of the face.
  function coveredArea(r, a, b) {
    if (r <= 0) return 0;
    const x1 = Math.min(a, r);
    const x0 = r > b ? Math.sqrt(r * r - b * b) : 0;
    if (x0 >= x1) return 4 * b * x1;
    const underArc = (x) => 0.5 * (x * Math.sqrt(Math.max(0, r * r - x * x)) + r * r * Math.asin(Math.min(1, x / r)));
    return 4 * (b * x0 + underArc(x1) - underArc(x0));
  }

  function radiusForShare(share, a, b) {
    const target = share * 4 * a * b;
    let low = 0, high = Math.hypot(a, b);
    for (let i = 0; i < 48; ++i) {
      const mid = 0.5 * (low + high);
      if (coveredArea(mid, a, b) < target) low = mid; else high = mid;
    }
    return 0.5 * (low + high);
  }

  function drawMonitor() {
    const box = boxes.SSPanel2;
    const context = sizeCanvas($('SSPanel2').firstElementChild, box.width, box.height);
    const fw = box.width - 4, fh = box.height - 4;
    const percent = clampPercent(face.monitor);
    context.fillStyle = '#404040';
    context.fillRect(2, 2, fw, fh);
    context.fillStyle = '#804000';
    if (percent >= 100) {
      context.fillRect(2, 2, fw, fh);
    } else if (percent > 0) {
      context.save();
      context.beginPath();
      context.rect(2, 2, fw, fh);
      context.clip();
      context.beginPath();
      context.arc(2 + fw / 2, 2 + fh / 2, radiusForShare(percent / 100, fw / 2, fh / 2), 0, 2 * Math.PI);
      context.fill();
      context.restore();
    }
    drawBevel(context, box.width, box.height);
  }

  let firstFrame = false;
  let faceDrawn = false;
  function draw() {
    if (!boxes.Picture1) return;
    drawSky();
    drawBar('SSPanel1', face.fuel, colour(face.fuelColour), '#80ffff');
    drawBar('SSPanel3', face.speed, colour(face.speedColour), '#00c0c0');
    drawMonitor();
    // The face drawn whole, and the first frame that shows the game as it
    // starts: the records read, the flight readied (both for the benchmark).
    if (!faceDrawn && Object.values(art).every((image) => image.complete)) {
      faceDrawn = true;
      performance.mark('vesk-face-drawn');
    }
    if (!firstFrame && document.documentElement.dataset.ready === 'true' &&
        Object.values(art).every((image) => image.complete)) {
      firstFrame = true;
      performance.mark('vesk-first-frame');
    }
  }

  function setGaugeValue(id, percent) {
    $(id).setAttribute('aria-valuenow', String(Math.round(clampPercent(percent))));
  }

  // ---- Fitting the face to the screen: scaled as a whole, proportions kept,
  // as large as the screen allows and never below the fold. On a touch
  // screen the pad goes beside the face (landscape) or below it (portrait).

  const MAX_SCALE = 2;
  const PAD_BESIDE = 220, PAD_BELOW = 232, PAD_MOST = 320;

  function fit() {
    if (!boxes.face) return;
    const touch = document.body.classList.contains('touch');
    const width = document.documentElement.clientWidth;
    const height = window.innerHeight - $('menubar').offsetHeight;
    const {width: faceWidth, height: faceHeight} = boxes.face;
    const beside = touch && width / height > faceWidth / faceHeight;
    scale = Math.min(MAX_SCALE, (width - (touch && beside ? PAD_BESIDE : 0)) / faceWidth,
                     (height - (touch && !beside ? PAD_BELOW : 0)) / faceHeight);
    $('window').style.transform = scale === 1 ? '' : `scale(${scale})`;
    $('fit').style.width = faceWidth * scale + 'px';
    $('fit').style.height = faceHeight * scale + 'px';
    $('stage').classList.toggle('beside', beside);
    const pad = $('pad');
    pad.hidden = !touch;
    pad.style.width = (beside ? PAD_BESIDE : faceWidth * scale) + 'px';
    pad.style.height = (beside ? faceHeight * scale : Math.min(PAD_MOST, height - faceHeight * scale)) + 'px';
    requestDraw();
  }

  // The pad shows once the screen is touched, or from the start on a
  // screen with no finer pointer.
  function useTouch() {
    if (document.body.classList.contains('touch')) return;
    document.body.classList.add('touch');
    fit();
  }

  // ---- What the module calls (web_glue.cpp's EM_JS functions).

  const page = {
    place(id, left, top, width, height) {
      boxes[id] = {left, top, width, height};
      const element = $(id);
      if (!element) return;
      if (id === 'face') {
        element.style.width = width + 'px';
        element.style.height = height + 'px';
        return;
      }
      if (id === 'Form3' || id === 'Form2') {
        element.querySelector('.client').style.width = width + 'px';
        element.querySelector('.client').style.height = height + 'px';
        return;
      }
      element.style.left = left + 'px';
      element.style.top = top + 'px';
      element.style.width = width + 'px';
      element.style.height = height + 'px';
      if (id.startsWith('Label8_')) {
        const mark = $('verified' + id.slice(-1));
        mark.style.left = (left + width + 2) + 'px';
        mark.style.top = top + 'px';
        mark.style.height = height + 'px';
      }
    },
    limit(what, value) { limits[LIMIT[what]] = value; },
    number(what, value) {
      face[NUMBER[what]] = value;
      if (NUMBER[what] === 'fuel') setGaugeValue('SSPanel1', value);
      if (NUMBER[what] === 'speed') setGaugeValue('SSPanel3', value);
      if (NUMBER[what] === 'monitor') setGaugeValue('SSPanel2', value);
      requestDraw();
    },
    flag(what, on) {
      const name = FLAG[what];
      on = !!on;
      face[name] = on;
      if (name === 'timerRuns') {
        setTimer(on);
      } else if (name === 'paused') {
        showPaused();
        $('padPause').textContent = tr(on ? RESUME : PAUSE);
      } else if (name === 'voiceOn') {
        showVoice();
      } else if (name.startsWith('verified')) {
        $(name).hidden = !on;
      } else if (name === 'lastFlightKept') {
        $('replayLast').disabled = !on;
        $('copyLink').disabled = !on;
      } else if (name.startsWith('recordFlight')) {
        $('replayRecord' + name.slice(-1)).disabled = !on;
      } else if (name.startsWith('levelChosen')) {
        if (on) document.querySelector(`input[name=level][value="${name.slice(-1)}"]`).checked = true;
        $('padLevel' + name.slice(-1)).setAttribute('aria-pressed', String(on));
      } else if (name === 'engineBurning') {
        // ON stays pressed while the engine burns.
        $('Command2_0').setAttribute('aria-pressed', String(on));
        $('Command2_0').classList.toggle('burning', on);
        $('padBurn').classList.toggle('burning', on);
      } else if (name === 'stopped') {
        stopped = on;
        $('stopped').hidden = !on;
        for (const control of document.querySelectorAll('#face button, #face input, #menubar button, #pad button')) {
          // About and the language stay: the note is read in either.
          if (control.id !== 'info' && !control.closest('#languageMenuParent')) control.disabled = on;
        }
      }
      requestDraw();
    },
    text(what, text) {
      const name = TEXT[what];
      if (name === 'status') {
        // A polite live region: it is told only a line that changed, so a
        // screen reader speaks each new message once.
        $('Picture2').textContent = text;
      } else if (name === 'banner') {
        $('banner').textContent = text;
        $('banner').hidden = text === '';
      } else if (name === 'stoppedNote') {
        $('stopped').textContent = text;
      } else if (name === 'exported') {
        saveFile('TAV.ini', text);
      } else if (name === 'notice') {
        $('noticeText').textContent = text;
        showPaused();
      }
    },
    row(level, name, score) {
      rows[level] = {name, score};
      $('Label7_' + level).textContent = name;
      $('Label8_' + level).textContent = score;
      showRow(level);
    },
    // The catalogue's text for a source, put aside for the module to take.
    translate(context, source) {
      page.taken = tr(VESK_TEXT(context, source));
      return page.taken.length;
    },
    play() {
      ++plays;
      const clip = new Audio('godspeed.wav');
      clip.play().catch(() => {});  // no sound allowed yet: silence, never an error
    },
    // What the voice says, for a screen reader: each in a live region of
    // its own, emptied first so the same words said again are heard again.
    say(text) {
      said.push(text);
      const voice = $('voice');
      voice.textContent = '';
      voice.textContent = text;
    },
    localTime() {
      const now = new Date();
      const two = (n) => String(n).padStart(2, '0');
      page.taken = `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}T` +
                   `${two(now.getHours())}:${two(now.getMinutes())}:${two(now.getSeconds())}`;
      return page.taken.length;
    },
    // The help page (0) or the flight log (1), from rows of fields the
    // module has put into words; the log answers with the flight to
    // replay, or -1.
    sheet(kind, text) {
      const rows = text.split('\u001e').filter((row) => row !== '').map((row) => row.split('\u001f').slice(0, -1));
      const content = $('sheetContent');
      content.textContent = '';
      const add = (parent, tag, words, className) => {
        const element = document.createElement(tag);
        if (words !== undefined) element.textContent = words;
        if (className) element.className = className;
        parent.appendChild(element);
        return element;
      };
      let answer = null;
      if (SHEET[kind] === 'help') {
        const [title] = rows[0];
        $('sheetTitle').textContent = title;
        let i = 1;
        for (; i < rows.length - 3 && rows[i].length === 1; ++i) add(content, 'p', rows[i][0]);
        const score = add(content, 'p');
        add(score, 'b', rows[i][0]);
        score.appendChild(document.createTextNode(' ' + rows[i][1]));
        add(score, 'br');
        score.appendChild(document.createTextNode(rows[i][2]));
        add(content, 'p', rows[i + 1][0]);
        const keys = add(content, 'p');
        add(keys, 'b', rows[i + 2][0]);
        keys.appendChild(document.createTextNode(' ' + rows[i + 2][1]));
        const table = add(content, 'table');
        for (const [key, what] of rows.slice(i + 3)) {
          const tr = add(table, 'tr');
          add(add(tr, 'td'), 'b', key);
          add(tr, 'td', what);
        }
      } else {
        const [title, empty, close, replay] = rows[0];
        $('sheetTitle').textContent = title;
        $('sheetClose').textContent = close;
        if (rows.length <= 2) {
          add(content, 'p', empty);
        } else {
          const table = add(content, 'table');
          table.id = 'flights';
          const head = add(table, 'tr');
          for (const header of rows[1]) add(head, 'th', header);
          for (const [index, when, level, outcome, speed, score, replayable, name] of rows.slice(2)) {
            const tr = add(table, 'tr');
            add(tr, 'td', when);
            add(tr, 'td', level);
            add(tr, 'td', outcome);
            add(tr, 'td', speed, 'number');
            add(tr, 'td', score, 'number');
            const button = add(add(tr, 'td'), 'button', replay, 'button');
            button.id = 'replay' + index;
            button.setAttribute('aria-label', name);
            button.disabled = replayable !== '1';
            button.onclick = () => answer && answer(Number(index));
          }
        }
      }
      if (SHEET[kind] === 'help') $('sheetClose').textContent = 'OK';
      return showModal($('sheet'), $('sheetClose'), (resolve) => {
        answer = resolve;
        $('sheetClose').onclick = () => resolve(-1);
        return -1;
      }).then((chosen) => {
        $('sheetTitle').textContent = 'VESK';
        return chosen;
      });
    },
    engineShown(button) {
      const control = $(button === 0 ? 'Command2_0' : 'Command2_1');
      control.classList.add('down');
      setTimeout(() => control.classList.remove('down'), PRESS_SHOWN_MS);
    },
    // 0 OK, 1 Yes, 2 No.
    message(text, icon, buttons) {
      const box = $('messageBox');
      $('messageText').textContent = text.replace(/\r\n/g, '\n');
      $('messageIcon').className = 'icon ' + ['info', 'warning', 'critical'][icon];
      const yesNo = buttons === 1;
      $('messageOk').hidden = yesNo;
      $('messageYes').hidden = !yesNo;
      $('messageNo').hidden = !yesNo;
      lastMessage = text;
      return showModal(box, yesNo ? $('messageYes') : $('messageOk'), (resolve) => {
        $('messageOk').onclick = () => resolve(0);
        $('messageYes').onclick = () => resolve(1);
        $('messageNo').onclick = () => resolve(2);
        box.onkeydown = (event) => {
          if (!yesNo) return;
          if (event.key === 'y' || event.key === 'Y') resolve(1);
          if (event.key === 'n' || event.key === 'N') resolve(2);
        };
        return yesNo ? 2 : 0;  // Esc
      });
    },
    askName(congratulation, score) {
      const dialog = $('Form2');
      $('Form2_Label1_0').textContent = congratulation;
      $('Form2_Label1_3').textContent = score;
      const input = $('Form2_Text1');
      input.value = '';
      return showModal(dialog, input, (resolve) => {
        dialog.querySelector('form').onsubmit = (event) => {
          event.preventDefault();
          resolve(input.value);
        };
        answerOnHide = () => resolve(input.value);
        return null;  // Esc closes it too: the name typed is the answer
      }).then((answer) => {
        answerOnHide = null;
        return answer === null ? input.value : answer;
      });
    },
    about() {
      return showModal($('Form3'), $('Form3_Command1'), (resolve) => {
        $('Form3_Command1').onclick = () => resolve(0);
        return 0;
      });
    },
    // One game per browser: the lock is held for as long as the page lives.
    // Without Web Locks (plain http off this machine), the tabs ask each
    // other over a BroadcastChannel.
    claimInstance() {
      if (!navigator.locks) return claimByAsking();
      return new Promise((resolve) => {
        navigator.locks.request('vesk-game', {ifAvailable: true}, (lock) => {
          if (!lock) {
            resolve(0);
            return undefined;
          }
          resolve(1);
          return new Promise(() => {});
        });
      });
    },
    storeRead(key) {
      let text = null;
      try { text = localStorage.getItem(key); } catch (e) { text = null; }
      page.taken = text === null ? '' : text;
      return text === null ? -1 : text.length;
    },
    storeTaken() { return page.taken; },
    storeLongest(prefix) {
      let longest = 0;
      try {
        for (let i = 0; i < localStorage.length; ++i) {
          const key = localStorage.key(i);
          if (key.startsWith(prefix)) longest = Math.max(longest, localStorage.getItem(key).length);
        }
      } catch (e) { /* no storage: nothing stored */ }
      return longest;
    },
    storeMove(prefix, to) {
      try {
        const keys = [];
        for (let i = 0; i < localStorage.length; ++i) if (localStorage.key(i).startsWith(prefix)) keys.push(localStorage.key(i));
        for (const key of keys) localStorage.setItem(to + key.slice(prefix.length), localStorage.getItem(key));
        for (const key of keys) localStorage.removeItem(key);
        return true;
      } catch (e) {
        return false;
      }
    },
    storeWrite(key, text) {
      try {
        if (text === null) localStorage.removeItem(key); else localStorage.setItem(key, text);
        return true;
      } catch (e) {
        return false;
      }
    },
  };
  window.veskPage = page;

  // "who" asks whether a tab plays; a tab that plays answers "here". Two
  // tabs asking at once: the smaller id plays. Events, unlike timers, reach
  // a hidden tab at once.
  function claimByAsking() {
    if (typeof BroadcastChannel !== 'function') return Promise.resolve(1);
    const channel = new BroadcastChannel('vesk-game');
    const id = Math.random();
    let playing = false;
    let lost = false;
    channel.onmessage = ({data}) => {
      if (data.type === 'here') lost = true;
      if (data.type !== 'who') return;
      if (playing) channel.postMessage({type: 'here'});
      else if (data.id < id) lost = true;
    };
    channel.postMessage({type: 'who', id});
    return new Promise((resolve) => setTimeout(() => {
      playing = !lost;
      if (!playing) channel.close();
      resolve(playing ? 1 : 0);
    }, 300));
  }

  function showPaused() {
    $('notice').hidden = !face.paused;
    $('Picture1').setAttribute('aria-description', face.paused ? $('noticeText').textContent : '');
  }

  function showVoice() {
    const on = face.voiceOn !== false;
    $('sound').textContent = tr(on ? VESK_TEXT('MainWindow', '音声: ON') : VESK_TEXT('MainWindow', '音声: OFF'));
    $('sound').setAttribute('aria-checked', String(on));
  }

  function showRow(level) {
    if (!rows[level]) return;
    const line = `${tr(LEVEL_NAMES[level])} Name ${rows[level].name} Score ${rows[level].score}`;
    $('HighScoreRow' + level).setAttribute('aria-label', line);
    $('Label7_' + level).title = line;
  }

  // Every text of the page in the language, at once; what the module put
  // into words (a replay's banner, why the game stopped) it words again.
  function showLanguage() {
    document.documentElement.lang = language;
    document.title = tr(TITLE);
    for (const [selector, where, text] of PAGE_TEXTS) {
      const element = document.querySelector(selector);
      if (where === 'text') element.textContent = tr(text);
      else if (where === 'first') element.firstChild.nodeValue = tr(text);
      else element.setAttribute(where, tr(text));
    }
    for (let level = 0; level < 3; ++level) showRow(level);
    showVoice();
    showPaused();
    $('padPause').textContent = tr(face.paused ? RESUME : PAUSE);
    $('japanese').setAttribute('aria-checked', String(language === 'ja'));
    $('english').setAttribute('aria-checked', String(language === 'en'));
    if (ready) retranslateModule();
  }

  function retranslateModule() {
    // Held back while another call runs; tried again just after.
    call('vesk_retranslate').then((done) => {
      if (!done) setTimeout(retranslateModule, 10);
    });
  }

  function chooseLanguage(chosen) {
    language = chosen;
    try { localStorage.setItem(LANGUAGE_KEY, chosen); } catch (e) { /* a choice the browser will not keep */ }
    showLanguage();
  }

  // The name box takes whole characters only: half of a pair cut at the
  // seventh unit is dropped.
  $('Form2_Text1').addEventListener('input', (event) => {
    const input = event.target;
    const whole = input.value.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(^|[^\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '$1');
    if (whole !== input.value) input.value = whole;
  });

  // A modal dialog that takes the focus and gives it back when it closes.
  // `wire` hooks up the buttons and returns the answer for Esc.
  function showModal(dialog, focus, wire) {
    return new Promise((resolve) => {
      // An item of a menu gives the focus back to the menu's button.
      const popup = document.activeElement && document.activeElement.closest('.popup');
      const returnTo = popup ? $(popup.id + 'Button') : document.activeElement;
      let done = false;
      const finish = (answer) => {
        if (done) return;
        done = true;
        dialog.close();
        if (returnTo && returnTo.focus) returnTo.focus();
        resolve(answer);
      };
      const onEscape = wire(finish);
      dialog.oncancel = (event) => {
        event.preventDefault();
        finish(onEscape);
      };
      if (dialog.classList.contains('placed')) placeDialog(dialog);
      dialog.showModal();
      if (!dialog.classList.contains('placed')) centreOnFace(dialog);
      focus.focus();
    });
  }

  // The about box and the new-record dialog open where the desktop opens
  // them over the window, scaled with it.
  function placeDialog(dialog) {
    const box = boxes[dialog.id];
    const origin = $('face').getBoundingClientRect();
    const width = box.width, height = box.height + 24;
    let left = origin.left + box.left * scale, top = origin.top + box.top * scale;
    left = Math.max(0, Math.min(left, window.innerWidth - width * scale));
    top = Math.max(0, Math.min(top, window.innerHeight - height * scale));
    dialog.style.left = left + 'px';
    dialog.style.top = top + 'px';
    dialog.style.transform = scale === 1 ? '' : `scale(${scale})`;
  }

  // A message box opens over the middle of the face, as the desktop's
  // opens over its window, in full size even on a small screen.
  function centreOnFace(dialog) {
    const face = $('face').getBoundingClientRect();
    const left = face.left + (face.width - dialog.offsetWidth) / 2;
    const top = face.top + (face.height - dialog.offsetHeight) / 2;
    dialog.style.left = Math.max(0, Math.min(left, window.innerWidth - dialog.offsetWidth)) + 'px';
    dialog.style.top = Math.max(0, Math.min(top, window.innerHeight - dialog.offsetHeight)) + 'px';
  }

  function saveFile(name, text) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text.replace(/\n/g, '\r\n')], {type: 'text/plain'}));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  // ---- Input: every control and its key run the same command.

  const commands = {
    start: () => call('vesk_start'),
    engineOn: () => call('vesk_engine_on'),
    engineOff: () => call('vesk_engine_off'),
    level: (level) => call('vesk_level', ['number'], [level]),
    pause: () => call('vesk_pause'),
    voice: () => call('vesk_voice'),
    about: () => call('vesk_about'),
    help: () => call('vesk_help'),
    flightLog: () => call('vesk_flight_log'),
    readAll: () => call('vesk_read_all'),
    quit: () => call('vesk_quit'),
    replayLast: () => call('vesk_replay_last'),
    replayRecord: (level) => call('vesk_replay_record', ['number'], [level]),
    demo: () => call('vesk_demo'),
    endReplay: () => call('vesk_end_replay'),
    exportRecords: () => call('vesk_export_records'),
    importRecords: (text) => call('vesk_import_records', ['string'], [text]),
  };

  const MENUS = ['replayMenu', 'recordsMenu', 'languageMenu'];

  function closeMenus() {
    for (const id of MENUS) {
      $(id).hidden = true;
      $(id + 'Button').setAttribute('aria-expanded', 'false');
    }
  }

  function menuItems(id) { return [...$(id).querySelectorAll('button:enabled')]; }

  function openMenu(id, focusLast) {
    closeMenus();
    $(id).hidden = false;
    $(id + 'Button').setAttribute('aria-expanded', 'true');
    // Kept inside a narrow screen.
    const popup = $(id);
    popup.style.left = '';
    const over = popup.getBoundingClientRect().right - document.documentElement.clientWidth;
    if (over > 0) popup.style.left = -over + 'px';
    const items = menuItems(id);
    const item = focusLast ? items.at(-1) : items[0];
    if (item) item.focus();
  }

  // The menu-button pattern: Enter, Space or ↓ open the menu on its first
  // item (↑ on its last), the arrows walk it, Escape closes it and gives
  // the focus back to its button; ← → move along the menu bar.
  function wireMenu(id) {
    const button = $(id + 'Button');
    button.addEventListener('click', (event) => {
      event.stopPropagation();
      if ($(id).hidden) openMenu(id, false); else closeMenus();
    });
    button.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' || event.key === ' ' || event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        event.preventDefault();
        openMenu(id, event.key === 'ArrowUp');
      }
    });
    $(id).addEventListener('keydown', (event) => {
      const items = menuItems(id);
      const at = items.indexOf(document.activeElement);
      const move = {ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: items.length - 1}[event.key];
      if (move !== undefined && items.length) {
        event.preventDefault();
        items[(move + items.length) % items.length].focus();
      } else if (event.key === 'Escape') {
        event.preventDefault();
        closeMenus();
        button.focus();
      } else if (event.key === 'Tab') {
        closeMenus();
      } else if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
        event.preventDefault();
        const next = MENUS[(MENUS.indexOf(id) + (event.key === 'ArrowRight' ? 1 : MENUS.length - 1)) % MENUS.length];
        openMenu(next, false);
      }
    });
    // A chosen item closes its menu; the focus goes back to the button.
    $(id).addEventListener('click', (event) => {
      if (!event.target.closest('button')) return;
      closeMenus();
      button.focus();
    });
  }

  function wire() {
    $('Command1').addEventListener('click', commands.start);
    $('Command2_0').addEventListener('click', commands.engineOn);
    $('Command2_1').addEventListener('click', commands.engineOff);
    // Clicking the level already chosen resets the flight too.
    for (const input of document.querySelectorAll('input[name=level]')) {
      input.addEventListener('click', () => commands.level(Number(input.value)));
    }
    $('info').addEventListener('click', commands.about);
    $('sound').addEventListener('click', commands.voice);
    wireMenu('replayMenu');
    wireMenu('recordsMenu');
    wireMenu('languageMenu');
    $('japanese').addEventListener('click', () => chooseLanguage('ja'));
    $('english').addEventListener('click', () => chooseLanguage('en'));
    document.addEventListener('click', closeMenus);
    $('replayLast').addEventListener('click', commands.replayLast);
    for (let level = 0; level < 3; ++level) {
      $('replayRecord' + level).addEventListener('click', () => commands.replayRecord(level));
    }
    $('demo').addEventListener('click', commands.demo);
    $('copyLink').addEventListener('click', copyLastFlightLink);
    $('flightLog').addEventListener('click', commands.flightLog);
    $('exportRecords').addEventListener('click', commands.exportRecords);
    $('importRecords').addEventListener('click', () => $('importFile').click());
    // Promises, not async functions: lupdate reads this file for its texts,
    // and Qt 6.4's script parser knows no async.
    $('importFile').addEventListener('change', () => {
      const file = $('importFile').files[0];
      $('importFile').value = '';
      if (!file) return;
      // A records file is a few hundred bytes; anything huge is no such file.
      (file.size > limits.maxImportBytes ? Promise.resolve('') : file.text()).then(commands.importRecords);
    });
    $('quit').addEventListener('click', commands.quit);

    document.addEventListener('keydown', onKey);
    document.addEventListener('keyup', onKey);
    // Out of sight or closing, a record being named is kept with the name
    // typed so far (the module saves it as the dialog closes).
    const hidden = () => {
      if (answerOnHide) answerOnHide();
      call('vesk_hidden');
    };
    document.addEventListener('visibilitychange', () => {
      if (document.hidden) hidden();
    });
    window.addEventListener('pagehide', hidden);
    window.addEventListener('hashchange', playLinkedFlight);

    // The pad: a finger held on ON burns, as Space held does.
    const burn = $('padBurn');
    burn.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      if (burn.disabled) return;
      burn.setPointerCapture(event.pointerId);
      hold('pointer' + event.pointerId);
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      burn.addEventListener(type, (event) => release('pointer' + event.pointerId));
    }
    burn.addEventListener('contextmenu', (event) => event.preventDefault());
    $('padStart').addEventListener('click', commands.start);
    $('padPause').addEventListener('click', commands.pause);
    for (let level = 0; level < 3; ++level) $('padLevel' + level).addEventListener('click', () => commands.level(level));
    // A paused flight resumes by a tap (or a click) on the play area.
    $('Picture1').addEventListener('click', () => {
      if (face.paused) commands.pause();
    });
    document.addEventListener('pointerdown', (event) => {
      if (event.pointerType === 'touch') useTouch();
    }, true);
    if (window.matchMedia && matchMedia('(pointer: coarse)').matches) useTouch();
    window.addEventListener('resize', fit);
    // Keys let go while another window had the focus are never heard.
    window.addEventListener('blur', () => {
      for (const source of [...holds]) if (source.startsWith('key')) release(source);
    });
  }

  // What holds the engine on: Space, ↑, a finger on the pad's burn button.
  // A release is always taken, whatever box or pause swallows it, and the
  // engine's OFF is owed until the module can take it.
  const HOLD_KEYS = {' ': true, 'ArrowUp': true};
  const ARROWS = {ArrowUp: 1, ArrowDown: 1, ArrowLeft: 1, ArrowRight: 1};
  const holds = new Set();
  let offOwed = false;

  function hold(source) {
    if (holds.has(source)) return;
    holds.add(source);
    if (holds.size > 1) return;
    offOwed = false;
    commands.engineOn();
  }

  function release(source) {
    if (!holds.delete(source) || holds.size > 0) return;
    offOwed = true;
    settleEngine();
  }

  // While paused the session ignores the engine; the OFF waits for the resume.
  function settleEngine() {
    if (!offOwed || !ready || busy || face.paused) return;
    offOwed = false;
    commands.engineOff();
  }

  // A control that does something with Enter of its own: Enter is START
  // only when none has the focus.
  function usesEnter(element) {
    if (!element || element === document.body || element.matches('input[type=radio], input[type=checkbox]')) return false;
    return element.matches('button, a[href], input, textarea, select, [role^=menuitem]');
  }

  // Keys work whatever control has the focus, and do nothing while a box or
  // dialog is open. A held key's repeats count once.
  function onKey(event) {
    const down = event.type === 'keydown';
    const key = event.key;
    // The menus take their own keys (wireMenu).
    const inMenus = event.target.closest && event.target.closest('#menubar') &&
                    ['Enter', ' ', 'Escape', 'Home', 'End', 'Tab'].concat(Object.keys(ARROWS)).includes(key);
    if (HOLD_KEYS[key] && !down) {
      release('key' + key);
      if (!inMenus && !document.querySelector('dialog[open]')) event.preventDefault();
      return;
    }
    if (document.querySelector('dialog[open]') || stopped || inMenus) return;
    if (HOLD_KEYS[key]) {
      event.preventDefault();
      if (!event.repeat) hold('key' + key);
      return;
    }
    if (!down) return;
    if (event.ctrlKey && (key === 'q' || key === 'Q')) {
      event.preventDefault();
      commands.quit();
      return;
    }
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    if (key === 'Enter' && usesEnter(event.target)) return;
    const run = {
      'Enter': commands.start,
      '1': () => commands.level(0), '2': () => commands.level(1), '3': () => commands.level(2),
      'p': commands.pause, 'P': commands.pause,
      'm': commands.voice, 'M': commands.voice,
      'r': commands.replayLast, 'R': commands.replayLast,
      'Escape': commands.endReplay,
      'g': commands.readAll, 'G': commands.readAll,
      'F1': commands.help,
    }[key];
    if (!run) return;
    event.preventDefault();
    if (!event.repeat) run();
  }

  function copyLastFlightLink() {
    if (!ready || busy) return Promise.resolve();
    const schedule = Module.ccall('vesk_last_flight', 'string', [], []);
    if (!schedule) return Promise.resolve();
    const link = location.href.split('#')[0] + '#flight=' + encodeURIComponent(schedule);
    // No clipboard here: the link goes to the address bar instead.
    return Promise.resolve()
      // A clipboard that neither writes nor refuses within a moment (a
      // permission never answered) counts as none.
      .then(() => Promise.race([navigator.clipboard.writeText(link),
                                new Promise((resolve, reject) => setTimeout(reject, 1000))]))
      .then(() => tell(COPIED), () => {
        history.replaceState(null, '', link);
        tell(IN_ADDRESS_BAR);
      });
  }

  let toldTimer = null;
  function tell(text) {
    const note = $('copied');
    note.textContent = tr(text);
    note.hidden = false;
    clearTimeout(toldTimer);
    toldTimer = setTimeout(() => { note.hidden = true; }, 3000);
  }

  // A #flight= link: one too long for any flight, or holding a NUL (which
  // would cut it on the way in), is refused as any other that is none,
  // without copying it into the module. The module asks first if a flight
  // is in progress.
  function playLinkedFlight() {
    const flight = linkedFlight();
    if (flight === null || stopped) return Promise.resolve(false);
    const fits = new TextEncoder().encode(flight).length <= limits.maxLinkBytes && !flight.includes('\u0000');
    return call('vesk_replay_link', ['string'], [fits ? flight : '']).then((done) => {
      // Pasted while a box was open: tried again once it has closed.
      if (!done && ready) setTimeout(playLinkedFlight, 50);
      return done;
    });
  }

  function linkedFlight() {
    const match = /^#flight=(.*)$/.exec(location.hash);
    if (!match) return null;
    try {
      return decodeURIComponent(match[1].replace(/\+/g, ' '));
    } catch (e) {
      return match[1];
    }
  }

  // The site kept for a start with no network (sw.js), asked for once the
  // game runs so its download never slows the first one. Only over https
  // or from localhost; elsewhere the page plays online as before.
  function offline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }

  // ---- Start-up.

  window.Module = {
    onRuntimeInitialized() {
      ready = true;
      if (window.veskManualClock) window.veskTest.manualClock();
      Module.ccall('vesk_place_face', null, [], []);
      fit();
      call('vesk_start_up').then(playLinkedFlight).then(() => {
        $('loading').hidden = true;
        document.documentElement.dataset.ready = 'true';
        requestDraw();
        offline();
      });
    },
  };

  // What the page's tests drive: the flight timer by hand, so a flight is
  // flown tick by tick as the core counts them, and what was drawn.
  window.veskTest = {
    manualClock() {
      manualClock = true;
      if (timer !== null) clearInterval(timer);
      timer = null;
    },
    tick,
    busy: () => busy,
    timerRuns: () => timerRuns,
    face: () => Object.assign({}, face),
    status: () => $('Picture2').textContent,
    lastMessage: () => lastMessage,
    language: () => language,
    plays: () => plays,
    said: () => said.slice(),
  };

  language = chosenLanguage();
  showLanguage();
  wire();
  // The face from the layout table written at build time (layout.js), placed
  // and drawn while the module is still on its way.
  for (const [id, left, top, width, height] of window.veskLayout || []) page.place(id, left, top, width, height);
  fit();
  // A sign that the game is on its way, should it take more than a moment.
  setTimeout(() => { if (document.documentElement.dataset.ready !== 'true') $('loading').hidden = false; }, 500);
})();
