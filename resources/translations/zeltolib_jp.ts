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
    <name>Cumulus</name>
    <message>
        <source>Size</source>
        <translation type="unfinished">Size</translation>
    </message>
    <message>
        <source>Cloudiness</source>
        <translation type="unfinished">Cloudiness</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished">Density</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished">Transparency</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation type="unfinished">Smoothness</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation type="unfinished">Boundary</translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished">Color</translation>
    </message>
    <message>
        <source>SIZE_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Larger values make the elements of the clouds larger.</translation>
    </message>
    <message>
        <source>CLOUDINESS_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Cloudiness&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values pile more clouds into the same area.</translation>
    </message>
    <message>
        <source>CONTRAST_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Density&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values make the clouds denser and brighter.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_WATER_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Transparency&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values make the clouds paler and let more of the image show through.</translation>
    </message>
    <message>
        <source>SMOOTHNESS_LENGTH_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Smoothness&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values blur the edges of the clouds, up to fog.</translation>
    </message>
    <message>
        <source>BOUNDARY_HEIGHT_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Boundary&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Acts only at the border of the mask: at the lowest value the clouds end exactly at the border; higher values pull the edge of the clouds inward.</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Click the color plate to choose the color of the clouds in a color dialog.</translation>
    </message>
    <message>
        <source>Cumulus_HINT</source>
        <translation type="unfinished">Clouds, haze or fog inside the area you paint.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Cumulus</source>
        <translation type="unfinished">Clouds</translation>
    </message>
</context>
</TS>
