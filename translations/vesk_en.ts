<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
    <name>MainWindow</name>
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
</context>
</TS>
