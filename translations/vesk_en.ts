<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>vesk: ゲームはもう動いていますが、%1 で答えないため、飛行を渡せませんでした。
</source>
        <translation>vesk: the game is running but does not answer at %1, so the flight was not handed over.
</translation>
    </message>
    <message>
        <source>vesk: --replay には、このウィンドウの高さの飛行を一つ、flight-trace の引数の形で渡します:
  vesk --replay &apos;--height 406 0 on@55 off@195&apos;
</source>
        <translation>vesk: --replay takes one flight of this window&apos;s height, as flight-trace&apos;s arguments:
  vesk --replay &apos;--height 406 0 on@55 off@195&apos;
</translation>
    </message>
    <message>
        <source>名前がすべて使われています</source>
        <translation>every name is taken</translation>
    </message>
    <message>
        <source>vesk: 記録のファイルがチェック値に合わないので、始められません: %1
vesk: 記録を消して初めからにするには vesk --reset-records を実行してください (古いファイルは名前を変えて残します)。
</source>
        <translation>vesk: the records file does not match its check value, so the game cannot start: %1
vesk: to clear the records and start afresh, run vesk --reset-records (the old file is kept under a new name).
</translation>
    </message>
    <message>
        <source>--yes は --reset-records と使います</source>
        <translation>--yes goes with --reset-records</translation>
    </message>
    <message>
        <source>vesk: 記録のファイルはありません (%1)。記録なしの表から始まります。
</source>
        <translation>vesk: there is no records file (%1). The game starts with an empty table.
</translation>
    </message>
    <message>
        <source>vesk: ゲームが動いています。終了してから、もう一度実行してください。何も変えていません。
</source>
        <translation>vesk: the game is running. Quit it, then run this again. Nothing was changed.
</translation>
    </message>
    <message>
        <source>vesk: 確認を聞く端末がないので、何も変えていません。確認なしで行うには --yes を付けてください。
</source>
        <translation>vesk: there is no terminal to ask on, so nothing was changed. To go ahead without asking, add --yes.
</translation>
    </message>
    <message>
        <source>記録のファイル %1 を名前を変えて残し、記録なしの表から始めます。よろしいですか? [y/N] </source>
        <translation>The records file %1 will be kept under a new name, and the game will start with an empty table. Go ahead? [y/N] </translation>
    </message>
    <message>
        <source>vesk: やめました。何も変えていません。
</source>
        <translation>vesk: stopped. Nothing was changed.
</translation>
    </message>
    <message>
        <source>vesk: 記録のファイルを残せませんでした (%1)。何も変えていません。
</source>
        <translation>vesk: the records file could not be kept aside (%1). Nothing was changed.
</translation>
    </message>
    <message>
        <source>vesk: 古い記録のファイルは、次の名前で残しました: %1
vesk: 次に始めるときは、記録なしの表からです。
</source>
        <translation>vesk: the old records file was kept as: %1
vesk: the next start begins with an empty table.
</translation>
    </message>
    <message>
        <source>使い方: vesk [--reset-records [--yes]]</source>
        <translation>Usage: vesk [--reset-records [--yes]]</translation>
    </message>
    <message>
        <source>        vesk --replay 飛行</source>
        <translation>       vesk --replay SCHEDULE</translation>
    </message>
    <message>
        <source>月面着陸ゲーム VESK (ザンテオゲーム) を始めます。</source>
        <translation>Starts VESK (Zanteo Game), the moon landing game.</translation>
    </message>
    <message>
        <source>  --reset-records  記録 (%1) を消して、記録なしの表から始められるようにします。
                   古いファイルは名前を変えて残します。端末で確認を聞きます。
                   記録のファイルがチェック値に合わず始められないとき
                   (「レジストリが不正です。」) に使います。</source>
        <translation>  --reset-records  Clears the records (%1), so that the game starts with an
                   empty table. The old file is kept under a new name. Asks
                   first, on the terminal. For a records file that fails its
                   check value and stops the game at the start
                   (&quot;The stored records are not valid.&quot;).</translation>
    </message>
    <message>
        <source>  --yes            確認を聞かずに --reset-records を行います。</source>
        <translation>  --yes            Does --reset-records without asking.</translation>
    </message>
    <message>
        <source>  --replay 飛行    飛行を一つ、始めからリプレイします。飛行は flight-trace の
                   引数の形で渡します (例: &apos;--height 406 0 on@55 off@195&apos;)。
                   リプレイは記録になりません。</source>
        <translation>  --replay SCHEDULE
                   Replays one flight from the start, given as flight-trace&apos;s
                   arguments (for instance &apos;--height 406 0 on@55 off@195&apos;).
                   A replayed flight sets no record.</translation>
    </message>
    <message>
        <source>                   ゲームが動いていれば、そのゲームでリプレイします。</source>
        <translation>                   With the game running, it replays there.</translation>
    </message>
    <message>
        <source>  --help           この説明を出します。</source>
        <translation>  --help           Prints this text.</translation>
    </message>
    <message>
        <source>  -h               --help と同じです。</source>
        <translation>  -h               The same as --help.</translation>
    </message>
    <message>
        <source>詳しくは man vesk を見てください。</source>
        <translation>More in man vesk.</translation>
    </message>
    <message>
        <source>知らないオプションです: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>vesk: 記録飛行のファイル %1 を残せませんでした (%2)。消すか名前を変えてください。
</source>
        <translation>vesk: could not keep the record flights file %1 aside (%2). Delete or rename it.
</translation>
    </message>
    <message>
        <source>vesk: 記録飛行のファイルも、次の名前で残しました: %1
</source>
        <translation>vesk: the record flights file was kept as: %1
</translation>
    </message>
</context>
<context>
    <name>Flight</name>
    <message>
        <source>着陸失敗です<byte value="xd"/>
着陸速度は計測不能です。<byte value="xd"/>
(着陸速度は20未満です。)</source>
        <translation>Landing failed.
Landing speed: too fast to measure.
(A landing must be slower than 20.)</translation>
    </message>
    <message>
        <source>着陸失敗です<byte value="xd"/>
着陸速度は%1です。<byte value="xd"/>
(着陸速度は20未満です。)</source>
        <translation>Landing failed.
Landing speed:%1.
(A landing must be slower than 20.)</translation>
    </message>
    <message>
        <source>着陸成功です<byte value="xd"/>
着陸速度は%1です。</source>
        <translation>Landed safely.
Landing speed:%1.</translation>
    </message>
</context>
<context>
    <name>FlightLog</name>
    <message>
        <source>着陸失敗</source>
        <translation>Crashed</translation>
    </message>
    <message>
        <source>着陸成功</source>
        <translation>Landed</translation>
    </message>
    <message>
        <source>計測不能</source>
        <translation>Unmeasurable</translation>
    </message>
    <message>
        <source>飛行ログ</source>
        <translation>Flight log</translation>
    </message>
    <message>
        <source>まだ飛行していません。</source>
        <translation>No flights yet.</translation>
    </message>
    <message>
        <source>リプレイ</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>When</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>着陸速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>リプレイ %1 %2 %3</source>
        <translation>Replay %1 %2 %3</translation>
    </message>
</context>
<context>
    <name>FlightVoice</name>
    <message>
        <source>エンジン点火</source>
        <translation>Engine on</translation>
    </message>
    <message>
        <source>エンジン停止</source>
        <translation>Engine off</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Space か ↑</source>
        <translation>Space or ↑</translation>
    </message>
    <message>
        <source>押している間、点火 (ON)。離すと停止 (OFF)</source>
        <translation>Burn (ON) while held; let go to stop (OFF)</translation>
    </message>
    <message>
        <source>初級・中級・上級</source>
        <translation>Easy, Middle, Hard</translation>
    </message>
    <message>
        <source>一時停止・再開</source>
        <translation>Pause, resume</translation>
    </message>
    <message>
        <source>音声のオン・オフ</source>
        <translation>Voice on, off</translation>
    </message>
    <message>
        <source>最後の飛行のリプレイ</source>
        <translation>Replay the last flight</translation>
    </message>
    <message>
        <source>リプレイの終了</source>
        <translation>End the replay</translation>
    </message>
    <message>
        <source>この遊び方</source>
        <translation>This help</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>着陸船を月面にゆっくり降ろすゲームです。</source>
        <translation>Bring the lander down gently onto the moon.</translation>
    </message>
    <message>
        <source>LEVEL を選んで START を押すと、着陸船が落ち始めます。重力で、落ちる速さはだんだん速くなります。ON でロケットに点火すると、重力で速くなるのと同じだけ遅くなり、燃料が減ります。OFF で止めます。燃料がなくなると、もう点火できません。</source>
        <translation>Choose a LEVEL and press START: the lander starts to fall, faster and faster as gravity pulls it. ON fires the rocket, which slows the lander as much as gravity speeds it up, and burns fuel. OFF stops it. Once the fuel is gone, the rocket fires no more.</translation>
    </message>
    <message>
        <source>燃料は初級が 100%、中級が 75%、上級が 65% で、上級は落ち始めも速くなります。</source>
        <translation>The tank holds 100% at Easy, 75% at Middle and 65% at Hard, and at Hard the lander also starts falling faster.</translation>
    </message>
    <message>
        <source>着陸速度が 20 以下なら着陸成功、20 を超えると着陸失敗です。</source>
        <translation>A landing speed of 20 or less is a safe landing; above 20 the landing fails.</translation>
    </message>
    <message>
        <source>得点 = 100 − 5 × 着陸速度</source>
        <translation>Score = 100 − 5 × landing speed</translation>
    </message>
    <message>
        <source>(小数点以下は切り捨て)</source>
        <translation>(rounded down)</translation>
    </message>
    <message>
        <source>着陸速度は小数まで計算するので、「着陸速度は 0です。」でも 100 点とは限りません。</source>
        <translation>The landing speed is worked out with its fraction, so “Landing speed: 0.” does not always score 100.</translation>
    </message>
    <message>
        <source>そのクラスの記録を超えると、名前を残せます (半角 7 文字まで)。</source>
        <translation>Beat the level&apos;s record and you may leave your name (up to 7 half-width characters).</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>(どのボタンにフォーカスがあっても使えます)</source>
        <translation>(whichever button has the focus)</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>計器とメッセージの読み上げ (スクリーンリーダー)</source>
        <translation>Gauges and message read aloud (screen reader)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>飛行中です。この飛行をやめて、vesk --replay で届いた飛行を再生しますか？</source>
        <translation>A flight is in progress. Give it up and replay the flight handed over by vesk --replay?</translation>
    </message>
    <message>
        <source>点火: Space か ↑ を押している間</source>
        <translation>Burn: hold Space or ↑</translation>
    </message>
    <message>
        <source>停止: Space か ↑ を離す</source>
        <translation>Stop: release Space or ↑</translation>
    </message>
    <message>
        <source>スタート: Enter</source>
        <translation>Start: Enter</translation>
    </message>
    <message>
        <source>キー 1</source>
        <translation>Key 1</translation>
    </message>
    <message>
        <source>キー 2</source>
        <translation>Key 2</translation>
    </message>
    <message>
        <source>キー 3</source>
        <translation>Key 3</translation>
    </message>
    <message>
        <source>P で一時停止・再開</source>
        <translation>P pauses and resumes</translation>
    </message>
    <message>
        <source>音声のオン・オフ: M</source>
        <translation>Voice on or off: M</translation>
    </message>
    <message>
        <source>一時停止 — P で再開</source>
        <translation>Paused — P to resume</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>音声: ON</source>
        <translation>Voice: ON</translation>
    </message>
    <message>
        <source>音声: OFF</source>
        <translation>Voice: OFF</translation>
    </message>
    <message>
        <source>ザンテオゲーム (Ver 1.00)</source>
        <translation>Zanteo Game (Ver 1.00)</translation>
    </message>
    <message>
        <source>飛行画面</source>
        <translation>Flight view</translation>
    </message>
    <message>
        <source>ロケット推進装置</source>
        <translation>Rocket engine</translation>
    </message>
    <message>
        <source>初 級</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>中 級</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>上 級</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>月面モニター</source>
        <translation>Moon monitor</translation>
    </message>
    <message>
        <source>残りエネルギー</source>
        <translation>Fuel left</translation>
    </message>
    <message>
        <source>スピード</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>月面基地からのメッセージ</source>
        <translation>From the moon base</translation>
    </message>
    <message>
        <source>初  級</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>中  級</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>上  級</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>初級</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>中級</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>上級</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>リプレイで確認済み</source>
        <translation>Verified by replay</translation>
    </message>
    <message>
        <source>情報 (遊び方は F1)</source>
        <translation>About (how to play: F1)</translation>
    </message>
    <message>
        <source>G で計器とメッセージを読み上げ</source>
        <translation>G reads out the gauges and the message</translation>
    </message>
</context>
<context>
    <name>NewRecordDialog</name>
    <message>
        <source>入力文字は半角７文字以内です。</source>
        <translation>Up to 7 half-width characters.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>レジストリが不正です。</source>
        <translation>The stored records are not valid.</translation>
    </message>
    <message>
        <source>ザンテオゲームを終了します。</source>
        <translation>Quit Zanteo Game?</translation>
    </message>
    <message>
        <source>読み込めなかった記録のファイルは、次の名前で残しました。<byte value="xd"/>
%1</source>
        <translation>The unreadable records file was kept as:
%1</translation>
    </message>
    <message>
        <source>初級クラスの記録更新です。</source>
        <translation>New record, Easy level!</translation>
    </message>
    <message>
        <source>中級クラスの記録更新です。</source>
        <translation>New record, Middle level!</translation>
    </message>
    <message>
        <source>上級クラスの記録更新です。</source>
        <translation>New record, Hard level!</translation>
    </message>
    <message>
        <source>ふつうのファイルではありません。</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>読む権限がありません。</source>
        <translation>No permission to read it.</translation>
    </message>
    <message>
        <source>読み込みの途中でエラーになりました。</source>
        <translation>Reading it failed midway.</translation>
    </message>
    <message>
        <source>UTF-8 のテキストではありません。</source>
        <translation>It is not UTF-8 text.</translation>
    </message>
    <message>
        <source>64 KiB より大きく、このゲームの記録のファイルではありません。</source>
        <translation>It is larger than 64 KiB: not this game&apos;s records file.</translation>
    </message>
    <message>
        <source>この内容は、保存すると同じには読み返せません。</source>
        <translation>Saved, this content would not read back the same.</translation>
    </message>
    <message>
        <source>リンクが循環しているか多すぎて、たどれません。</source>
        <translation>Its links go round in a circle or are too many to follow.</translation>
    </message>
    <message>
        <source>HOME も XDG_CONFIG_HOME も、絶対パスで設定されていません。</source>
        <translation>Neither HOME nor XDG_CONFIG_HOME is set to an absolute path.</translation>
    </message>
    <message>
        <source>ほかのユーザーが作ったリンクです。ほかの人も書き込めるフォルダーにあるので、たどりません。</source>
        <translation>It is a link made by another user, in a folder others can write to, so it is not followed.</translation>
    </message>
    <message>
        <source>ゲームを始めたあとで、ほかから書き換えられています。その内容を消さないよう、上書きしません。</source>
        <translation>It was changed elsewhere after the game started; it is not overwritten, so that change is not lost.</translation>
    </message>
    <message>
        <source>ディスクに空きがありません。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>書き込む権限がありません。</source>
        <translation>No permission to write it.</translation>
    </message>
    <message>
        <source>書き込みの途中でエラーになりました。</source>
        <translation>Writing it failed midway.</translation>
    </message>
    <message>
        <source>書いたファイルを読み返すと、内容が違っていました。</source>
        <translation>The file written read back differently.</translation>
    </message>
    <message>
        <source>読み込めなかったファイルを、別の名前で残せませんでした。</source>
        <translation>The unreadable file could not be kept under another name.</translation>
    </message>
    <message>
        <source>記録を保存できませんでした。<byte value="xd"/>
%1保存せずに終了しますか？</source>
        <translation>The records could not be saved.
%1Quit without saving?</translation>
    </message>
    <message>
        <source>記録のファイルを読み込めませんでした。<byte value="xd"/>
%1記録なしで続けます。このファイルは、終了するときに名前を変えて残します。</source>
        <translation>The records file could not be read.
%1Playing on without records. When you quit, the file is kept under a new name.</translation>
    </message>
    <message>
        <source>記録のファイルを使えません。<byte value="xd"/>
%1記録なしで続けます。終了するときも、記録は保存しません。</source>
        <translation>The records file cannot be used.
%1Playing on without records; they will not be saved when you quit either.</translation>
    </message>
    <message>
        <source>記録飛行のリプレイを保存できませんでした。<byte value="xd"/>
%1記録そのものは保存してあります。</source>
        <translation>The record flights could not be saved.
%1The records themselves are saved.</translation>
    </message>
    <message>
        <source>ほかに動いているゲームを確かめられません。次のどれも、自分だけが使えるフォルダーではありません。%1<byte value="xd"/>
このまま遊べます。記録のファイルが、始めたあとでほかから書き換えられたときは、終了するときに上書きしません。</source>
        <translation>Cannot tell whether another game is running: none of these is a folder of your own.%1
You can play on. If the records file is changed elsewhere meanwhile, it is not overwritten when you quit.</translation>
    </message>
</context>
<context>
    <name>Replays</name>
    <message>
        <source>▶ デモ 初級 (%1点)</source>
        <translation>▶ Demo, Easy (%1 points)</translation>
    </message>
    <message>
        <source>▶ デモ 中級 (%1点)</source>
        <translation>▶ Demo, Middle (%1 points)</translation>
    </message>
    <message>
        <source>▶ デモ 上級 (%1点)</source>
        <translation>▶ Demo, Hard (%1 points)</translation>
    </message>
    <message>
        <source>記録飛行 初級</source>
        <translation>Record flight, Easy</translation>
    </message>
    <message>
        <source>記録飛行 中級</source>
        <translation>Record flight, Middle</translation>
    </message>
    <message>
        <source>記録飛行 上級</source>
        <translation>Record flight, Hard</translation>
    </message>
    <message>
        <source>リプレイ</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>最後の飛行	R</source>
        <translation>Last flight	R</translation>
    </message>
    <message>
        <source>デモ</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>▶ リプレイ中 (R)</source>
        <translation>▶ Replaying (R)</translation>
    </message>
    <message>
        <source>▶ 記録飛行 初級</source>
        <translation>▶ Record flight, Easy</translation>
    </message>
    <message>
        <source>▶ 記録飛行 中級</source>
        <translation>▶ Record flight, Middle</translation>
    </message>
    <message>
        <source>▶ 記録飛行 上級</source>
        <translation>▶ Record flight, Hard</translation>
    </message>
    <message>
        <source>この画面の高さに合うデモ飛行はありません。</source>
        <translation>There is no demo flight for this screen height.</translation>
    </message>
    <message>
        <source>最後の飛行のリンクをコピー</source>
        <translation>Copy the last flight&apos;s link</translation>
    </message>
    <message>
        <source>最後の飛行を vesk --replay の形でコピー</source>
        <translation>Copy the last flight as a vesk --replay command</translation>
    </message>
    <message>
        <source>▶ リンクの飛行</source>
        <translation>▶ A shared flight</translation>
    </message>
    <message>
        <source>飛行ログ…</source>
        <translation>Flight log…</translation>
    </message>
    <message>
        <source>▶ 飛行ログ %1</source>
        <translation>▶ Flight log %1</translation>
    </message>
    <message>
        <source>最後の飛行 (%1)	R</source>
        <translation>Last flight (%1)	R</translation>
    </message>
    <message>
        <source>%1点</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>最後の飛行: %1 %2 着陸速度 %3</source>
        <translation>Last flight: %1 %2 landing speed %3</translation>
    </message>
    <message>
        <source>最後の飛行: %1 %2 着陸速度 %3 得点 %4</source>
        <translation>Last flight: %1 %2 landing speed %3 score %4</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>VESK はこのブラウザーの別のタブで動いています。このタブでは遊べません。</source>
        <translation>VESK is running in another tab of this browser. It cannot be played in this one.</translation>
    </message>
    <message>
        <source>記録が正しくないため、遊べません。このサイトのデータを消去すると、記録なしで始められます。</source>
        <translation>The records are not valid, so the game cannot be played. Clear this site&apos;s data to start with no records.</translation>
    </message>
    <message>
        <source>ザンテオゲームを終了しました。ページを読み込み直すと、また遊べます。</source>
        <translation>Zanteo Game has ended. Reload the page to play again.</translation>
    </message>
    <message>
        <source>このリンクの飛行は再生できません。</source>
        <translation>The flight in this link cannot be replayed.</translation>
    </message>
    <message>
        <source>記録のファイルが正しくないため、読み込みませんでした。<byte value="xd"/>
記録は変わっていません。</source>
        <translation>The records file is not valid, so it was not read.
The records are unchanged.</translation>
    </message>
    <message>
        <source>記録を読み込みました。</source>
        <translation>The records were read.</translation>
    </message>
    <message>
        <source>記録を保存できませんでした。</source>
        <translation>The records could not be saved.</translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>最後の飛行</source>
        <translation>Last flight</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>記録を書き出す (TAV.ini)</source>
        <translation>Save the records (TAV.ini)</translation>
    </message>
    <message>
        <source>記録を読み込む…</source>
        <translation>Load records…</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>はい(Y)</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>いいえ(N)</source>
        <translation>No</translation>
    </message>
    <message>
        <source>VESK — ザンテオゲーム</source>
        <translation>VESK — Zanteo Game</translation>
    </message>
    <message>
        <source>タップで再開</source>
        <translation>Tap to resume</translation>
    </message>
    <message>
        <source>点火 (押している間)</source>
        <translation>Engine on (while held)</translation>
    </message>
    <message>
        <source>読み込み中…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>最後の飛行のリンクをコピーしました。</source>
        <translation>The link to the last flight is copied.</translation>
    </message>
    <message>
        <source>最後の飛行のリンクをアドレス欄に入れました。</source>
        <translation>The link to the last flight is in the address bar.</translation>
    </message>
    <message>
        <source>飛行中です。この飛行をやめて、リンクの飛行を再生しますか？</source>
        <translation>A flight is in progress. Give it up and replay the linked flight?</translation>
    </message>
    <message>
        <source>いまの記録を、このファイルの記録で置き換えますか？</source>
        <translation>Replace the records with those in this file?</translation>
    </message>
</context>
</TS>
