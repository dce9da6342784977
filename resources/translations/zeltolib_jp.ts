<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>通過</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>ディザ合成</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>比較（暗）</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>乗算</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>焼き込みカラー</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translation>焼き込み（リニア）</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translation>カラー比較（暗）</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>比較（明）</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>スクリーン</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>覆い焼きカラー</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>覆い焼き（リニア）</translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translation>カラー比較（明）</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>ソフトライト</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>ハードライト</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translation>リニアライト</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translation>ビビッドライト</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translation>ピンライト</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translation>ハードミックス</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差の絶対値</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>減算</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>除算</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>輝度</translation>
    </message>
    <message>
        <source>PassThrough_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;通過&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;レイヤーグループ専用：グループ内のレイヤーは、グループ化されていないかのように互いに、また下のレイヤーと合成されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;通常&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;相互作用はなく、不透明度によってのみ合成されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Dissolve_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;ディザ合成&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;不透明度が 100 % 未満のときに効果があり、上のレイヤーのピクセルがランダムに隠れて下のレイヤーが見えます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Darken_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;比較（暗）&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;2 つのレイヤーのうち暗い方が表示されます。上のレイヤーの白は影響しません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Multiply_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;乗算&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;暗くします。白は透明になります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ColorBurn_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;焼き込みカラー&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;コントラストを上げて下のレイヤーを暗くします。白は影響しません。乗算より強い効果です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearBurn_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;焼き込み（リニア）&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;焼き込みカラーに似ていますが、より穏やかです。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>DarkerColor_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;カラー比較（暗）&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;両方のレイヤーのピクセルを比較し、暗い方を表示します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Lighten_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;比較（明）&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;2 つのレイヤーのうち明るい方が表示されます。上のレイヤーの黒は影響しません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Screen_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;スクリーン&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;明るくします。黒は透明になります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ColorDodge_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;覆い焼きカラー&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;コントラストを下げて下のレイヤーを明るくします。黒は影響しません。スクリーンより強い効果です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearDodge_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;覆い焼き（リニア）&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;覆い焼きカラーに似ていますが、より弱い効果です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LighterColor_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;カラー比較（明）&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;両方のレイヤーのピクセルを比較し、明るい方を表示します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Overlay_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;オーバーレイ&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;明るさに応じて乗算またはスクリーンになります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>SoftLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;ソフトライト&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;上のレイヤーが 50 % グレーより明るい部分は明るく、暗い部分は暗くなります。50 % グレーは影響しません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HardLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;ハードライト&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;乗算とスクリーンを使った同様の効果で、よりコントラストが強くなります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;リニアライト&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;上のピクセルが 50 % グレーより明るいか暗いかに応じて、明るさを上げるか下げます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>VividLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;ビビッドライト&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;上のピクセルが 50 % グレーより明るいか暗いかに応じて、コントラストを上げるか下げます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PinLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;ピンライト&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;上のピクセルが 50 % グレーより明るいか暗いかに応じて、下の暗いピクセルまたは明るいピクセルを置き換えます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HardMix_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;ハードミックス&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;合計が 255 以上のチャンネルは 255、それ以外は 0 になり、画像は 8 色にポスタリゼーションされます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Difference_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;差の絶対値&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;階調の差を表示します。白は反転し、黒は何も変えません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Exclusion_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;除外&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;差の絶対値に似ていますが、コントラストが低くなります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Subtract_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;減算&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;値を減算します。負の結果は黒になります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Divide_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;除算&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;下のレイヤーを上のレイヤーで割ります。同じ画像で割ると白になります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Hue_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;色相&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;下のレイヤーの明るさと彩度を保ち、上のレイヤーの色相を使います。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Saturation_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;彩度&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;下のレイヤーの明るさと色相を保ち、上のレイヤーの彩度を使います。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Color_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;カラー&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;下のレイヤーの明るさを保ち、上のレイヤーの色相と彩度を使います。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Luminosity_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;輝度&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;下のレイヤーの色相と彩度を保ち、上のレイヤーの明るさを使います。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>加算</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>実行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;help...</source>
        <translation>ヘルプ(&amp;H)...</translation>
    </message>
    <message>
        <source>About ZELTO</source>
        <translation>バージョン情報: ZELTO</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>環境設定...</translation>
    </message>
    <message>
        <source>ZELTO web-site</source>
        <translation>ZELTO ウェブサイト</translation>
    </message>
    <message>
        <source>%1 home page...</source>
        <translation>%1 ホームページ...</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新規(&amp;N)...</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>points</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>picas</source>
        <translation>パイカ</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>px</source>
        <comment>Short</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <comment>Short</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <comment>Short</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <comment>Short</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pt</source>
        <comment>Short</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pc</source>
        <comment>Short</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PluginErrorMessage</name>
    <message>
        <source>Installation</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>&amp;Don't apply</source>
        <translation>適用しない(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Do you want to apply the changes?</source>
        <translation>変更を適用しますか?</translation>
    </message>
    <message>
        <source>Do you want to apply the changes to %1?</source>
        <translation>%1 に変更を適用しますか?</translation>
    </message>
</context>
<context>
    <name>WarningDlgClass</name>
    <message>
        <source>WarningDlg</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Question, Warning or Message</source>
        <translation>質問、警告またはメッセージ</translation>
    </message>
</context>
<context>
    <name>Zelto::DataView::Navigator</name>
    <message>
        <source>Navigator</source>
        <translation>ナビゲーター</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>表示倍率</translation>
    </message>
    <message>
        <source>Reduce Scale</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Increase Scale</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Fit image</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>NAVIGATOR_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ナビゲーター&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画像全体を表示します。枠はウィンドウに表示されている部分を示します。枠をドラッグして表示位置を移動し、スライダー、ボタン、倍率欄で表示倍率を変更します。</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>History Brush</source>
        <translation>ヒストリーブラシ</translation>
    </message>
    <message>
        <source>Hand Tool</source>
        <translation>手のひらツール</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>ズームツール</translation>
    </message>
    <message>
        <source>Load selection</source>
        <translation>選択範囲の読み込み</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HistoryBrush_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ヒストリーブラシ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;このツールで画像をなぞると、効果が不要な部分が元の画像に戻ります。画像を右クリックするとブラシのサイズと硬さを変更できます。</translation>
    </message>
    <message>
        <source>HandTool_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;手のひらツール&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画像がウィンドウに収まらないとき、このツールでドラッグして表示位置を動かします。他のツールを選んでいるときはスペースキーを押している間だけ使えます。</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ズームツール&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画像をクリックすると拡大します。&lt;b&gt;Alt&lt;/b&gt;キー（Mac では&lt;b&gt;Option&lt;/b&gt;キー）を押しながらクリックすると縮小します。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::ToolFilter</name>
    <message>
        <source>Pen size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>硬さ</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Scatter Density</source>
        <translation>散布の密度</translation>
    </message>
    <message>
        <source>Scatter Opacity</source>
        <translation>散布の不透明度</translation>
    </message>
    <message>
        <source>PEN_SIZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;サイズ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;ブラシの直径（ピクセル）です。</translation>
    </message>
    <message>
        <source>PEN_HARDNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;硬さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;ブラシの縁のくっきり具合です。値が小さいと縁がぼやけ、100 でくっきりします。</translation>
    </message>
    <message>
        <source>PEN_OPACITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;強さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;ブラシのひと塗りの効き具合です。100 で最大になります。</translation>
    </message>
    <message>
        <source>PEN_ScatterDensity_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;散布の密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;ブラシが点を散らす密度です。</translation>
    </message>
    <message>
        <source>PEN_ScatterOpacity_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;散布の不透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;散らした点の不透明度です。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Preset name cannot contain slashes ('/' and '\').</source>
        <translation>プリセット名にスラッシュ（'/' と '\'）は使えません。</translation>
    </message>
    <message>
        <source>Overwrite this preset?</source>
        <translation>このプリセットを上書きしますか?</translation>
    </message>
    <message>
        <source>Delete this preset?</source>
        <translation>このプリセットを削除しますか?</translation>
    </message>
    <message>
        <source>No result, press Run.</source>
        <comment>History Brush</comment>
        <translation>まだ結果がありません。先に「実行」を押してください。</translation>
    </message>
    <message>
        <source>No result, press Run.</source>
        <comment>Snow Brush</comment>
        <translation>まだ結果がありません。先に「実行」を押してください。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::TrunkToolFilter</name>
    <message>
        <source>Transform tool</source>
        <translation>変形</translation>
    </message>
    <message>
        <source>Transform tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;変形&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; このツールで選択範囲の大きさと位置を変更できます。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::MaskToolFilter</name>
    <message>
        <source>Selection tool</source>
        <translation>選択ブラシ</translation>
    </message>
    <message>
        <source>Eraser tool</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Bucket tool</source>
        <translation>選択範囲の塗りつぶし</translation>
    </message>
    <message>
        <source>Transform tool</source>
        <translation>変形</translation>
    </message>
    <message>
        <source>Blue stroke pen</source>
        <translation>青いペン</translation>
    </message>
    <message>
        <source>Selection tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;選択ブラシ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;効果を適用する範囲を指定するツールです。環境設定で選んだ選択範囲の表示方法に応じて、境界のはっきりした赤い線で描くか、選択範囲を「動く」点線で囲みます。</translation>
    </message>
    <message>
        <source>Eraser tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;消しゴム&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;選択範囲を消すツールです。</translation>
    </message>
    <message>
        <source>Bucket status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;選択範囲の塗りつぶし&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;選択ブラシ&lt;/b&gt;で囲んだ範囲を塗りつぶします（広い範囲の選択に便利です）。囲まれていない場合は画像全体が選択されます。「消しゴムモード」では画像上のすべての選択範囲を消せます。Windows では Ctrl キー、Mac では Cmd キーを押しながら左クリックしてください。</translation>
    </message>
    <message>
        <source>Transform tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;変形&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; このツールで選択範囲の大きさと位置を変更できます。</translation>
    </message>
    <message>
        <source>Blue stroke status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;青いペン&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;効果が別に扱う2種類目の範囲を青い線で指定します。</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>画像が開かれていません。</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>画像を変更中です。少し待ってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Nothing selected! Select working areas with Selection brush first</source>
        <translation>効果は選択範囲にだけ適用されます。選択ツールで効果を適用する範囲を指定してください。</translation>
    </message>
    <message>
        <source>Nothing to do! Draw line(s) with Direction tool first</source>
        <translation>方向ツールで線を描いてください。</translation>
    </message>
    <message>
        <source>Write error of file:
 %1</source>
        <translation>%1 にデータを保存できませんでした</translation>
    </message>
    <message>
        <source>Error loading from %1</source>
        <translation>%1 から読み込めませんでした</translation>
    </message>
    <message>
        <source>File %1 is for %2 effect</source>
        <translation>「%1」はこの効果では使えません。
このファイルを読み込むには効果「%2」を選んでください。</translation>
    </message>
    <message>
        <source>File %1 is too large to be a selection.</source>
        <translation>ファイル %1 は選択範囲としては大きすぎます。</translation>
    </message>
    <message>
        <source>The selection in %1 measures %2 x %3 pixels, too large for this image.</source>
        <translation>%1 の選択範囲は %2 x %3 ピクセルで、この画像には大きすぎます。</translation>
    </message>
    <message>
        <source>No layer selected</source>
        <translation>レイヤーが選択されていません</translation>
    </message>
    <message>
        <source>More than one layer selected</source>
        <translation>複数のレイヤーが選択されています</translation>
    </message>
    <message>
        <source>Layer inaccessible</source>
        <translation>レイヤーにアクセスできません</translation>
    </message>
    <message>
        <source>Layer data has non-raster type</source>
        <translation>ピクセルレイヤーではありません</translation>
    </message>
    <message>
        <source>All layer data locked</source>
        <translation>レイヤーはロックされています</translation>
    </message>
    <message>
        <source>Layer color data locked</source>
        <translation>レイヤーのピクセルはロックされています</translation>
    </message>
    <message>
        <source>Not applicable to current channel set</source>
        <translation>現在のチャンネルには適用できません</translation>
    </message>
    <message>
        <source>Not applicable to the mask</source>
        <translation>マスクには適用できません</translation>
    </message>
    <message>
        <source>Aurora_HINT</source>
        <translation>描いた線から立ち上るオーロラのカーテン。</translation>
    </message>
    <message>
        <source>Lightning_HINT</source>
        <translation>描いた線や見本から選んだ線に沿って、光る稲妻を描きます。</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>色の選択</translation>
    </message>
</context>
<context>
    <name>ColorComponentClass</name>
    <message>
        <source>ColorComponent_Sliders_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;カラースライダー&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;スライダーを動かすか値を入力して、成分ごとに色を設定します。</translation>
    </message>
</context>
<context>
    <name>GradientEditor</name>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>EvalProgressBar</name>
    <message>
        <source>Cancel</source>
        <comment>progress bar button</comment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>progress bar button</comment>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>レイヤー %1</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>A</source>
        <comment>angle</comment>
        <translation>角</translation>
    </message>
</context>
<context>
    <name>Zelto::GPU::GPUWidget</name>
    <message>
        <source>No graphic 3d accelerator has been found.
</source>
        <translation>3D グラフィックアクセラレーターが見つかりません。
</translation>
    </message>
    <message>
        <source>Can't initialize hardware accelerator:
</source>
        <translation>ハードウェアアクセラレーターを初期化できません:
</translation>
    </message>
    <message>
        <source>Videocard &lt;%1&gt; not supported required caps:
</source>
        <translation>ビデオカード &lt;%1&gt; は必要な機能に対応していません:
</translation>
    </message>
    <message>
        <source>
Please send the log file "ZELTO.log" to our support team.</source>
        <translation>
ログファイル「ZELTO.log」をサポートチームまでお送りください。</translation>
    </message>
</context>
<context>
    <name>CombinerUIClass</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>描画モード</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Blend If</source>
        <translation>ブレンド条件</translation>
    </message>
</context>
<context>
    <name>Aurora</name>
    <message>
        <source>Color Fractions</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>色を反転</translation>
    </message>
    <message>
        <source>Color Mix Level</source>
        <translation>色の混ざり具合</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Glow Level</source>
        <translation>光のむら</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>むらの大きさ</translation>
    </message>
    <message>
        <source>Sigma X Glow</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Sigma Y Glow</source>
        <translation>縦方向のぼかし</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Sigma X</source>
        <translation>均一さ</translation>
    </message>
    <message>
        <source>Sigma Y</source>
        <translation>滑らかな移行</translation>
    </message>
    <message>
        <source>Geom</source>
        <translation>変形</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>描画モード</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>光</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>AURORA_COLOR_TONE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;オーロラの色を選びます。左端が光の下側の色、右端が上側の色になります。</translation>
    </message>
    <message>
        <source>AURORA_COLOR_INV_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色を反転&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; チェックすると色の順序が逆になります。</translation>
    </message>
    <message>
        <source>AURORA_BLEND_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;描画モード&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画像と効果の合成方法を選びます。</translation>
    </message>
    <message>
        <source>AURORA_COLOR_MIX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色の混ざり具合&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;色の混ざり具合を変えます。値が小さいと色がはっきり分かれます。値を大きくすると境目が滑らかになり、色が混ざり合います。</translation>
    </message>
    <message>
        <source>AURORA_BRIGHT_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;明るさ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;明るいトーンの量を決めます。</translation>
    </message>
    <message>
        <source>AURORA_DEG_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;不透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;オーロラの透明度と背景の見え方を調整します。100 で光は不透明になり、値を下げると薄く弱くなります。</translation>
    </message>
    <message>
        <source>AURORA_GLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;光のむら&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;帯の各部分の明るさのむらを調整し、明るい斑点と暗い斑点を加えます。値が小さいと光は均一に見えます。</translation>
    </message>
    <message>
        <source>AURORA_RATE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;むらの大きさ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;光の中の明るい部分の大きさを変えます。</translation>
    </message>
    <message>
        <source>AURORA_SIGMAXGLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ぼかし&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;光のむらを横方向に引き伸ばし、均一に光る帯にします。</translation>
    </message>
    <message>
        <source>AURORA_SIGMAYGLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;縦方向のぼかし&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;光のむらを縦方向に引き伸ばします。</translation>
    </message>
    <message>
        <source>AURORA_LEN_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;高さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;光の縦の大きさを、画像の高さに対する割合（%）で指定します。</translation>
    </message>
    <message>
        <source>AURORA_SIGMAX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;均一さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;オーロラの構造の均一さを変えます。値が小さいと表面がでこぼこになり、大きいと光が滑らかに見えます。</translation>
    </message>
    <message>
        <source>AURORA_SIGMAY_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;滑らかな移行&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;効果範囲の縁にある移行部分の幅を調整します。値が小さいほど縁がはっきりします。</translation>
    </message>
    <message>
        <source>AURORA_GEOM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;変形&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;オーロラにランダムなずれやゆがみを加えます。値を大きくすると光が弱まったり、画像の外へはみ出したりすることがあります。</translation>
    </message>
    <message>
        <source>Aurora_HINT</source>
        <translation>描いた線から立ち上るオーロラのカーテン。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Aurora</name>
    <message>
        <source>Aurora direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Aurora direction status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;方向&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;このツールで基準線を1本以上描き、オーロラの下端を決めます。</translation>
    </message>
    <message>
        <source>Aurora eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Aurora eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;消しゴム&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;線のどこかをこのツールでクリックすると、その線が消えます。</translation>
    </message>
</context>
<context>
    <name>Lighting</name>
    <message>
        <source>Strike option</source>
        <translation>メインの稲妻</translation>
    </message>
    <message>
        <source>Branch option</source>
        <translation>枝分かれ</translation>
    </message>
    <message>
        <source>Glow option</source>
        <translation>光彩</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Blending</source>
        <translation>輝き</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>太さ</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>曲がり具合</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>枝分かれの量</translation>
    </message>
    <message>
        <source>Branch Curvature</source>
        <translation>枝の曲がり具合</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>広がり</translation>
    </message>
    <message>
        <source>Dispersal</source>
        <translation>拡散</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>乱数シード</translation>
    </message>
    <message>
        <source>Line Set</source>
        <translation>線のセット</translation>
    </message>
    <message>
        <source>THICKNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;太さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;稲妻を構成するすべての線の太さを調整します。値が大きいほど線は太く明るくなります。</translation>
    </message>
    <message>
        <source>CURVATURE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;曲がり具合&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;稲妻は曲線で描かれます。稲妻の主線の曲がり具合を調整します。値が大きいほど大きく曲がります。</translation>
    </message>
    <message>
        <source>LIGHTNING_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;稲妻の色を変えるには、カラー見本をクリックし、&lt;b&gt;色の選択&lt;/b&gt;ダイアログで別の色を選びます。</translation>
    </message>
    <message>
        <source>LIGHTNING_BLENDING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;輝き&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;オフのときは選んだ色だけで稲妻を描きます。オンにすると稲妻が背景の色と混ざって明るくなり、強く輝いて見えます。</translation>
    </message>
    <message>
        <source>BRANCHING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;枝分かれの量&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;稲妻の枝分かれを決めます。値が大きいほど、メインの稲妻から多くの枝が出ます。</translation>
    </message>
    <message>
        <source>BRANCH_CURVATURE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;枝の曲がり具合&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;稲妻の枝の曲がり具合を調整します。値が大きいほど、枝の折れ目が大きく曲がります。</translation>
    </message>
    <message>
        <source>DISTRIBUTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;広がり&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;稲妻の枝の広がりを調整します。値が大きいほど枝が遠くまで広がり、占める範囲が大きくなります。</translation>
    </message>
    <message>
        <source>GLOW_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;強さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;光彩の強さを調整します。値が大きいほど光彩が強くなり、0 では光彩がなくなります。</translation>
    </message>
    <message>
        <source>DISPERSAL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;拡散&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値が小さいと光彩は主線に沿って集中し、大きいほど広がります。値が大きいと光彩のコントラストは弱くなります。</translation>
    </message>
    <message>
        <source>GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;光彩の色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;カラー見本をクリックし、&lt;b&gt;色の選択&lt;/b&gt;ダイアログで色を選びます。&lt;br&gt; 初期状態では光彩の色は選ばれておらず、メインの稲妻と同じ色になります。色を元に戻すには、カラー見本を右クリックします。</translation>
    </message>
    <message>
        <source>GLOW_BLENDING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;輝き&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;オフのときは選んだ色だけで光彩を描きます。オンにすると光彩が背景の色と混ざって明るくなり、強く輝いて見えます。</translation>
    </message>
    <message>
        <source>RANDOMSEED_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;乱数シード&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; 稲妻の形を決める乱数生成の開始値です。</translation>
    </message>
    <message>
        <source>LINESET_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;線のセット&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;稲妻の線の配置例が用意されています。見本の線を編集すると項目名が&lt;b&gt;カスタム&lt;/b&gt;に変わります。&lt;b&gt;すべて消去&lt;/b&gt;を選ぶと画像からすべての線が消えます。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Lightning</name>
    <message>
        <source>Lightning direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Lightning direction status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;方向&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;稲妻を描く線を引くツールです。画像上の任意の場所をクリックし、ボタンを押したまま好きな方向へ線を引きます。</translation>
    </message>
    <message>
        <source>Lightning eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Lightning eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;消しゴム&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;稲妻の不要な部分を消すツールです。始点がツールの範囲内にある線がすべて消えます。範囲は消しゴムのサイズで決まり、画像を右クリックして表示されるウィンドウで変更できます。</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>ZELTO Example</source>
        <translation>見本</translation>
    </message>
    <message>
        <source>Lightning_HINT</source>
        <translation>描いた線や見本から選んだ線に沿って、光る稲妻を描きます。</translation>
    </message>
</context>
<context>
    <name>ShapesLayerUIClass</name>
    <message>
        <source>Shape Fill</source>
        <translation>図形の塗り</translation>
    </message>
    <message>
        <source>Stroke Color</source>
        <translation>線の色</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>ディザ</translation>
    </message>
    <message>
        <source>Align with Layer</source>
        <translation>レイヤーに揃える</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>Intend First Line</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>滑らかにする</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>ComponentCurrentColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;カラー見本をクリックし、&lt;b&gt;色の選択&lt;/b&gt;ダイアログで色を選びます。</translation>
    </message>
    <message>
        <source>MotionAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;角度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;グラデーションの方向（度）です。</translation>
    </message>
</context>
<context>
    <name>Cumulus</name>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Cloudiness</source>
        <translation>雲量</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>滑らかさ</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>境界</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>SIZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;サイズ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると雲の要素が大きくなります。</translation>
    </message>
    <message>
        <source>CLOUDINESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;雲量&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると同じ範囲により多くの雲が重なります。</translation>
    </message>
    <message>
        <source>CONTRAST_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると雲が濃く明るくなります。</translation>
    </message>
    <message>
        <source>TRANSPARENCY_WATER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると雲が淡くなり、画像がより透けて見えます。</translation>
    </message>
    <message>
        <source>SMOOTHNESS_LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;滑らかさ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると雲の縁がぼやけ、霧のようになります。</translation>
    </message>
    <message>
        <source>BOUNDARY_HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;境界&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;マスクの境界でのみ働きます。最小値では雲が境界でぴったり終わり、値を大きくすると雲の縁が内側に寄ります。</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;カラー見本をクリックし、色のダイアログで雲の色を選びます。</translation>
    </message>
    <message>
        <source>Cumulus_HINT</source>
        <translation>塗った範囲に雲、もや、霧を描きます。</translation>
    </message>
</context>
<context>
    <name>Rain</name>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>分散</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>DENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;低い値では雨粒がまばらな霧雨に、高い値では雨の壁になります。</translation>
    </message>
    <message>
        <source>LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;長さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;雨粒を引き伸ばす度合いです。雨粒の長さはまちまちですが、この値を超えることはありません。</translation>
    </message>
    <message>
        <source>SCALE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;スケール&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;あらゆる方向の雨粒の大きさです。長さは雨粒の長さだけを変えます。</translation>
    </message>
    <message>
        <source>ANGLE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;角度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;雨粒が落ちる方向で、風を表します。90 では垂直に落ち、90 未満では右からの風で、90 を超えると左からの風で傾きます。</translation>
    </message>
    <message>
        <source>DISPERTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;分散&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;個々の雨粒が角度で設定した方向からずれる度合いです。0 ではすべて同じ角度で落ちます。</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を高くすると雨粒が薄くなり、雨粒を通して画像がより多く見えます。</translation>
    </message>
    <message>
        <source>Rain_HINT</source>
        <translation>ペイントした領域に雨、雪、みぞれを描きます。</translation>
    </message>
</context>
</TS>
