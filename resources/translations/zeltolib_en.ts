<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>Aurora</name>
    <message>
        <source>Color Fractions</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Reverse Colors</translation>
    </message>
    <message>
        <source>Color Mix Level</source>
        <translation>Color Blending</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Lightness</translation>
    </message>
    <message>
        <source>Glow Level</source>
        <translation>Glow Spots</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Spot Size</translation>
    </message>
    <message>
        <source>Sigma X Glow</source>
        <translation>Blurring</translation>
    </message>
    <message>
        <source>Sigma Y Glow</source>
        <translation>Vertical Blurring</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Sigma X</source>
        <translation>Uniformity</translation>
    </message>
    <message>
        <source>Sigma Y</source>
        <translation>Smooth Transition</translation>
    </message>
    <message>
        <source>Geom</source>
        <translation>Deformation</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>Blend Mode</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>AURORA_COLOR_TONE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colors&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Choose colors for the aurora. The left edge is responsible for the colors at the bottom of the glow, right - for the colors at the top.</translation>
    </message>
    <message>
        <source>AURORA_COLOR_INV_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Reverse Colors&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; The check-box reverses the order of colors.</translation>
    </message>
    <message>
        <source>AURORA_BLEND_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Blend Mode&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Choose a method of mixing the image with the effect.</translation>
    </message>
    <message>
        <source>AURORA_COLOR_MIX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color Blending&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The parameter changes the level of color blending. At low values there is a clear separation between the colors. Increase the parameter to smooth the transition and mix the colors.</translation>
    </message>
    <message>
        <source>AURORA_BRIGHT_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Lightness&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The parameter defines the number of light tones.</translation>
    </message>
    <message>
        <source>AURORA_DEG_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Opacity&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The parameter regulates the transparency of the aurora and visibility of the background. At value = 100, the glow is opaque. At lower values, it becomes lighter and weaker.</translation>
    </message>
    <message>
        <source>AURORA_GLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Glow Spots&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The parameter adjusts the irregularity of brightness in different parts of the strip and adds bright and dark spots. At low values, the glow looks more uniform.</translation>
    </message>
    <message>
        <source>AURORA_RATE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Spot Size&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The parameter changes the size of the bright areas in the glow.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAXGLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Blurring&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The parameter lets stretching the glow spots in the horizontal direction making a uniform glowing strip.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAYGLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Vertical Blurring&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The parameter stretches the glow spots in the vertical direction.</translation>
    </message>
    <message>
        <source>AURORA_LEN_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Height&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The parameter sets the vertical size of the glow (in % of the image height).</translation>
    </message>
    <message>
        <source>AURORA_SIGMAX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Uniformity&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The parameter changes the uniformity of the aurora's structure. At low values, the surface is uneven. At high values, the glow looks smoother.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAY_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Smooth Transition&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The parameter adjusts the width of the transition zone at the edges of the effect area. The lower the value, the more clear the edges are.</translation>
    </message>
    <message>
        <source>AURORA_GEOM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Deformation&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The parameter adds random shifts and distortions to the aurora. Increasing the parameter can attenuate the glow or move it beyond the boundaries of the image.</translation>
    </message>
    <message>
        <source>Aurora_HINT</source>
        <translation>Curtains of polar light rising from the lines you draw.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Aurora</name>
    <message>
        <source>Aurora direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Aurora direction status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Direction&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Draw with the tool one or more base lines to choose the lower edge of the aurora.</translation>
    </message>
    <message>
        <source>Aurora eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Aurora eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Eraser&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Click with the tool on any part of the line to remove it.</translation>
    </message>
</context>
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>Pass Through</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Color Burn</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translation>Linear Burn</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translation>Darker Color</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Lighten</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Color Dodge</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>Linear Dodge</translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translation>Lighter Color</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Soft Light</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Hard Light</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translation>Linear Light</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translation>Vivid Light</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translation>Pin Light</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translation>Hard Mix</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtract</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>Luminosity</translation>
    </message>
    <message>
        <source>PassThrough_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Pass Through&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;For layer groups only: the layers of the group blend with each other and with the layers below as if they were not grouped.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Normal&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;No interaction: the layers blend only through the opacity.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Dissolve_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Dissolve&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Works below 100 % opacity: lowering the opacity hides random pixels of the upper layer and shows the lower layer there.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Darken_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Darken&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;The darker of the two layers shows; white on the upper layer has no effect.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Multiply_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Multiply&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Darkens: white becomes transparent.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ColorBurn_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Color Burn&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Darkens the lower layer by raising the contrast; white has no effect. Stronger than Multiply.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearBurn_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Linear Burn&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Like Color Burn, but softer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>DarkerColor_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Darker Color&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Compares the pixels of both layers and shows the darker one.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Lighten_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Lighten&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;The lighter of the two layers shows; black on the upper layer has no effect.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Screen_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Screen&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Brightens: black becomes transparent.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ColorDodge_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Color Dodge&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Brightens the lower layer by lowering the contrast; black has no effect. Stronger than Screen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearDodge_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Linear Dodge&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Like Color Dodge, but weaker.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LighterColor_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Lighter Color&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Compares the pixels of both layers and shows the lighter one.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Overlay_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Overlay&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Multiply or Screen, depending on the brightness.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>SoftLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Soft Light&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Lightens where the upper layer is lighter than 50 % grey and darkens where it is darker; 50 % grey has no effect.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HardLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Hard Light&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;The same with Multiply and Screen and more contrast.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Linear Light&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Raises or lowers the brightness depending on whether the upper pixel is lighter or darker than 50 % grey.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>VividLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Vivid Light&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Raises or lowers the contrast depending on whether the upper pixel is lighter or darker than 50 % grey.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PinLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Pin Light&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Replaces darker or lighter lower pixels depending on whether the upper pixel is lighter or darker than 50 % grey.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HardMix_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Hard Mix&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Every channel whose sum is 255 or more becomes 255, all others 0: the image is posterised to eight colours.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Difference_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Difference&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Shows the tonal difference: white inverts, black changes nothing.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Exclusion_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Exclusion&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Like Difference, with less contrast.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Subtract_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Subtract&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Subtracts the values; negative results become black.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Divide_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Divide&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Divides the lower layer by the upper one; an image divided by itself turns white.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Hue_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Hue&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Keeps the brightness and saturation of the lower layer and takes the hue of the upper layer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Saturation_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Saturation&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Keeps the brightness and hue of the lower layer and takes the saturation of the upper layer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Color_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Color&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Keeps the brightness of the lower layer and takes the hue and saturation of the upper layer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Luminosity_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luminosity&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Keeps the hue and saturation of the lower layer and takes the brightness of the upper layer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>Lighting</name>
    <message>
        <source>Strike option</source>
        <translation>Main Bolt</translation>
    </message>
    <message>
        <source>Branch option</source>
        <translation>Branches</translation>
    </message>
    <message>
        <source>Glow option</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Blending</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>Curvature</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Branching</translation>
    </message>
    <message>
        <source>Branch Curvature</source>
        <translation>Branch Curvature</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>Dispersal</source>
        <translation>Dispersal</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Random Seed</translation>
    </message>
    <message>
        <source>Line Set</source>
        <translation>Line Set</translation>
    </message>
    <message>
        <source>THICKNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Thickness&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;This parameter controls the thickness of all lines which make up the lightning bolt. The higher the value, the thicker and brighter the lines are. </translation>
    </message>
    <message>
        <source>CURVATURE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Curvature&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The lightning will be drawn as a curve. This parameter regulates the degree of curvature of the main line of lightning. The higher the value, the more the bolt will be curved. </translation>
    </message>
    <message>
        <source>LIGHTNING_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;To change the color of the lightning, click on the color plate and choose a different color from the &lt;b&gt;Select Color&lt;/b&gt; dialog.</translation>
    </message>
    <message>
        <source>LIGHTNING_BLENDING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Brightness&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;If the check-box is disabled, the program draws the lightning only with the selected color. If the option is enabled, the lightning blends with background colors and becomes brighter giving an impressively luminous effect. </translation>
    </message>
    <message>
        <source>BRANCHING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Branching&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;This parameter determines the branching of lightning. The higher the value, the more branches will come from the main bolt of lightning. </translation>
    </message>
    <message>
        <source>BRANCH_CURVATURE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Branch Curvature&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;This parameter regulates the degree to which branches of lightning bend. The higher the value, the more curved the kinks forming a branch become. </translation>
    </message>
    <message>
        <source>DISTRIBUTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Distribution&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;This parameter controls the distribution of the lightning's branches. The higher the value, the greater the distance over which branches will be distributed, and the larger the area they will occupy. </translation>
    </message>
    <message>
        <source>GLOW_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Strength&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;This parameter controls the intensity of the glow. The higher the value, the stronger the glow is. At a value of 0 the glow is absent. </translation>
    </message>
    <message>
        <source>DISPERSAL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dispersal&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;At low values the glow is concentrated along the main line. The higher the value, the wider the glow spreads. At high values the glow has less contrast. </translation>
    </message>
    <message>
        <source>GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Glow Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Click on the color plate and choose a color in the &lt;b&gt;Select Color&lt;/b&gt; dialog. &lt;br&gt; By default, the glow color is not selected and is equal to the color of the main lightning bolt. To reset a color, right-click on the color plate.</translation>
    </message>
    <message>
        <source>GLOW_BLENDING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Brightness&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;If the check-box is disabled, the program uses only the selected color to draw the glow. If the option is enabled, the glow blends with background colors and becomes brighter giving an impressively luminous effect. </translation>
    </message>
    <message>
        <source>RANDOMSEED_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Random Seed&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; This is the starting number for the random number generator that defines the form of the lightning.</translation>
    </message>
    <message>
        <source>LINESET_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Line Set&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The list offers ready-made layouts of lightning lines. Editing the lines of a sample renames the row to &lt;b&gt;Custom&lt;/b&gt;; &lt;b&gt;Clear All&lt;/b&gt; removes all lines from the image.</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>&amp;help...</source>
        <translation>&amp;help...</translation>
    </message>
    <message>
        <source>About ZELTO</source>
        <translation>About ZELTO</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferences...</translation>
    </message>
    <message>
        <source>ZELTO web-site</source>
        <translation>ZELTO web-site</translation>
    </message>
    <message>
        <source>%1 home page...</source>
        <translation>%1 home page...</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;New...</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>inches</translation>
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
        <translation>points</translation>
    </message>
    <message>
        <source>picas</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>px</source>
        <comment>Short</comment>
        <translation>px</translation>
    </message>
    <message>
        <source>in</source>
        <comment>Short</comment>
        <translation>in</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>Short</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <comment>Short</comment>
        <translation>cm</translation>
    </message>
    <message>
        <source>pt</source>
        <comment>Short</comment>
        <translation>pt</translation>
    </message>
    <message>
        <source>pc</source>
        <comment>Short</comment>
        <translation>pc</translation>
    </message>
</context>
<context>
    <name>PluginErrorMessage</name>
    <message>
        <source>Installation</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.</source>
        <translation>Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Lightning</name>
    <message>
        <source>Lightning direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Lightning direction status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Direction&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Use this tool to draw lines, over which lightning will be drawn. To set a line, click anywhere on the image, and while holding down the button, draw a line in any direction. </translation>
    </message>
    <message>
        <source>Lightning eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Lightning eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Eraser&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Use this tool to delete unwanted parts of lightning. Any lines whose starting points are within the zone of the tool will be erased. This zone is determined by the size of the eraser. You can change the size of the eraser by right-clicking anywhere in the image and making an adjustment in the pop up window. </translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>ZELTO Example</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>Lightning_HINT</source>
        <translation>Draws bolts of lightning with a glow along the lines you draw or pick from the samples.</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>&amp;Don't apply</source>
        <translation>&amp;Don't apply</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Do you want to apply the changes?</source>
        <translation>Do you want to apply the changes?</translation>
    </message>
    <message>
        <source>Do you want to apply the changes to %1?</source>
        <translation>Do you want to apply the changes to %1?</translation>
    </message>
</context>
<context>
    <name>WarningDlgClass</name>
    <message>
        <source>WarningDlg</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Question, Warning or Message</source>
        <translation>Question, Warning or Message</translation>
    </message>
</context>
<context>
    <name>Zelto::DataView::Navigator</name>
    <message>
        <source>Navigator</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Reduce Scale</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Increase Scale</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Fit image</source>
        <translation>Fit image</translation>
    </message>
    <message>
        <source>NAVIGATOR_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Navigator&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Shows the whole image; the frame marks the part shown in the window. Drag the frame to move around the image, and use the slider, the buttons or the zoom field to change the scale.</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>History Brush</source>
        <translation>History Brush</translation>
    </message>
    <message>
        <source>Hand Tool</source>
        <translation>Hand Tool</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>Zoom Tool</translation>
    </message>
    <message>
        <source>Load selection</source>
        <translation>Load selection</translation>
    </message>
    <message>
        <source>Load strokes</source>
        <translation>Load strokes</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HistoryBrush_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;History Brush&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Paint with this tool on the image to bring back the original image where the effect is not wanted. Right-click on the image to change the size and hardness of the brush.</translation>
    </message>
    <message>
        <source>HandTool_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Hand Tool&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Drag the image with this tool to move it in the window when it does not fit. Hold the space bar to use it while another tool is chosen.</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zoom Tool&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Click on the image to zoom in; hold &lt;b&gt;Alt&lt;/b&gt; (&lt;b&gt;Option&lt;/b&gt; on Mac) and click to zoom out.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::ToolFilter</name>
    <message>
        <source>Pen size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Hardness</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Scatter Density</source>
        <translation>Scatter Density</translation>
    </message>
    <message>
        <source>Scatter Opacity</source>
        <translation>Scatter Opacity</translation>
    </message>
    <message>
        <source>PEN_SIZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The diameter of the brush in pixels.</translation>
    </message>
    <message>
        <source>PEN_HARDNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Hardness&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The sharpness of the brush edge. At low values the edge is soft, at 100 it is sharp.</translation>
    </message>
    <message>
        <source>PEN_OPACITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Strength&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How strongly one stroke of the brush acts. At 100 the brush acts fully.</translation>
    </message>
    <message>
        <source>PEN_ScatterDensity_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Scatter Density&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How densely the brush scatters its spots.</translation>
    </message>
    <message>
        <source>PEN_ScatterOpacity_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Scatter Opacity&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The opacity of the scattered spots.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Preset name cannot contain slashes ('/' and '\').</source>
        <translation>Preset name cannot contain slashes ('/' and '\').</translation>
    </message>
    <message>
        <source>Overwrite this preset?</source>
        <translation>Overwrite this preset?</translation>
    </message>
    <message>
        <source>Delete this preset?</source>
        <translation>Delete this preset?</translation>
    </message>
    <message>
        <source>No result, press Run.</source>
        <comment>History Brush</comment>
        <translation>There is no result yet. Press Run first.</translation>
    </message>
    <message>
        <source>No result, press Run.</source>
        <comment>Snow Brush</comment>
        <translation>There is no result yet. Press Run first.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::TrunkToolFilter</name>
    <message>
        <source>Transform tool</source>
        <translation>Transform</translation>
    </message>
    <message>
        <source>Transform tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transform&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; With this tool you can change the size and position of the selection. </translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::MaskToolFilter</name>
    <message>
        <source>Selection tool</source>
        <translation>Selection Brush </translation>
    </message>
    <message>
        <source>Eraser tool</source>
        <translation>Eraser </translation>
    </message>
    <message>
        <source>Bucket tool</source>
        <translation>Selection Bucket</translation>
    </message>
    <message>
        <source>Transform tool</source>
        <translation>Transform</translation>
    </message>
    <message>
        <source>Blue stroke pen</source>
        <translation>Blue Stroke Pen</translation>
    </message>
    <message>
        <source>Selection tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Selection Brush&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;This tool is used to highlight areas to which an effect will be applied. Depending on how you choose a selection to appear in the Preferences, the tool will draw a red line with a hard edge or will enclose the selected area within a "running" dotted line.</translation>
    </message>
    <message>
        <source>Eraser tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Eraser&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Use this tool to erase selection areas.</translation>
    </message>
    <message>
        <source>Bucket status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Selection Bucket&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The tool fills an area outlined with the &lt;b&gt;Selection Brush&lt;/b&gt; (helpful for selecting large areas). If the area was not circled by Selection Brush, the entire image will be selected. You can use Selection Bucket in "eraser mode" to erase all selections at the image. Just click the left mouse button while pressing Ctrl on Windows, Cmd on Mac.</translation>
    </message>
    <message>
        <source>Transform tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transform&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; With this tool you can change the size and position of the selection. </translation>
    </message>
    <message>
        <source>Blue stroke status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Blue Stroke Pen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Marks with a blue line the second kind of area the effect treats differently.</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>No image is open.</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>The image is being changed; try again in a moment.</translation>
    </message>
    <message>
        <source>Nothing selected! Select working areas with Selection brush first</source>
        <translation>The effect will be applied only in a selected area! Mark the effect areas using selection tools.</translation>
    </message>
    <message>
        <source>Nothing to do! Draw line(s) with Direction tool first</source>
        <translation>Use the Direction tool to draw lines.</translation>
    </message>
    <message>
        <source>Write error of file:
 %1</source>
        <translation>Error saving data to %1</translation>
    </message>
    <message>
        <source>Error loading from %1</source>
        <translation>Error loading from %1</translation>
    </message>
    <message>
        <source>File %1 is for %2 effect</source>
        <translation>You can not use "%1" for this effect.  
Select %2 effect to load this file. </translation>
    </message>
    <message>
        <source>File %1 is too large to be a selection.</source>
        <translation>File %1 is too large to be a selection.</translation>
    </message>
    <message>
        <source>The selection in %1 measures %2 x %3 pixels, too large for this image.</source>
        <translation>The selection in %1 measures %2 x %3 pixels, too large for this image.</translation>
    </message>
    <message>
        <source>No layer selected</source>
        <translation>No layer selected</translation>
    </message>
    <message>
        <source>More than one layer selected</source>
        <translation>More than one layer selected</translation>
    </message>
    <message>
        <source>Layer inaccessible</source>
        <translation>The layer cannot be accessed</translation>
    </message>
    <message>
        <source>Layer data has non-raster type</source>
        <translation>The layer is not a pixel layer</translation>
    </message>
    <message>
        <source>All layer data locked</source>
        <translation>The layer is locked</translation>
    </message>
    <message>
        <source>Layer color data locked</source>
        <translation>The layer pixels are locked</translation>
    </message>
    <message>
        <source>Not applicable to current channel set</source>
        <translation>Not applicable to the current channels</translation>
    </message>
    <message>
        <source>Not applicable to the mask</source>
        <translation>Not applicable to the mask</translation>
    </message>
    <message>
        <source>Aurora_HINT</source>
        <translation>Curtains of polar light rising from the lines you draw.</translation>
    </message>
    <message>
        <source>Lightning_HINT</source>
        <translation>Draws bolts of lightning with a glow along the lines you draw or pick from the samples.</translation>
    </message>
    <message>
        <source>Ice_HINT</source>
        <translation>Covers the area you paint with a lit sheet of ice crossed by needle and feather crystals.</translation>
    </message>
    <message>
        <source>No shield strokes for saving</source>
        <translation>No exclusion strokes to save</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Select Color</translation>
    </message>
</context>
<context>
    <name>ColorComponentClass</name>
    <message>
        <source>ColorComponent_Sliders_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color Sliders&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Move the sliders or type values to set the color component by component.</translation>
    </message>
</context>
<context>
    <name>GradientEditor</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>EvalProgressBar</name>
    <message>
        <source>Cancel</source>
        <comment>progress bar button</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>progress bar button</comment>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Layer %1</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>A</source>
        <comment>angle</comment>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>Zelto::GPU::GPUWidget</name>
    <message>
        <source>No graphic 3d accelerator has been found.
</source>
        <translation>No graphic 3d accelerator has been found.
</translation>
    </message>
    <message>
        <source>Can't initialize hardware accelerator:
</source>
        <translation>Can't initialize hardware accelerator:
</translation>
    </message>
    <message>
        <source>Videocard &lt;%1&gt; not supported required caps:
</source>
        <translation>The video card &lt;%1&gt; lacks required features:
</translation>
    </message>
    <message>
        <source>
Please send the log file "ZELTO.log" to our support team.</source>
        <translation>
Please send the log file "ZELTO.log" to our support team.</translation>
    </message>
</context>
<context>
    <name>CombinerUIClass</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>Blend Mode</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Blend If</source>
        <translation>Blend If</translation>
    </message>
</context>
<context>
    <name>ShapesLayerUIClass</name>
    <message>
        <source>Shape Fill</source>
        <translation>Shape Fill</translation>
    </message>
    <message>
        <source>Stroke Color</source>
        <translation>Stroke Color</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Dither</translation>
    </message>
    <message>
        <source>Align with Layer</source>
        <translation>Align with Layer</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Intend First Line</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>ComponentCurrentColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Click the color plate to choose a color in the &lt;b&gt;Select Color&lt;/b&gt; dialog.</translation>
    </message>
    <message>
        <source>MotionAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Angle&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The direction of the gradient in degrees.</translation>
    </message>
</context>
<context>
    <name>Cumulus</name>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Cloudiness</source>
        <translation>Cloudiness</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Smoothness</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Boundary</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>SIZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Larger values make the elements of the clouds larger.</translation>
    </message>
    <message>
        <source>CLOUDINESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cloudiness&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values pile more clouds into the same area.</translation>
    </message>
    <message>
        <source>CONTRAST_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Density&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values make the clouds denser and brighter.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_WATER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparency&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values make the clouds paler and let more of the image show through.</translation>
    </message>
    <message>
        <source>SMOOTHNESS_LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Smoothness&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values blur the edges of the clouds, up to fog.</translation>
    </message>
    <message>
        <source>BOUNDARY_HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Boundary&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Acts only at the border of the mask: at the lowest value the clouds end exactly at the border; higher values pull the edge of the clouds inward.</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Click the color plate to choose the color of the clouds in a color dialog.</translation>
    </message>
    <message>
        <source>Cumulus_HINT</source>
        <translation>Clouds, haze or fog inside the area you paint.</translation>
    </message>
</context>
<context>
    <name>Fire</name>
    <message>
        <source>Flames</source>
        <translation>Flames</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>BlurX</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>FLAMES_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Flames&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Sets how many basic components (flames) make up the fire.</translation>
    </message>
    <message>
        <source>WIDE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Width&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Sets how far the fire spreads within and beyond the painted area and how wide one tongue of flame is.</translation>
    </message>
    <message>
        <source>HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Height&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Sets how tall the tongues of flame are.</translation>
    </message>
    <message>
        <source>BLURX_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Blur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Sets how sharp the outlines of the tongues are: higher values soften the edges and strengthen the glow.</translation>
    </message>
    <message>
        <source>DISTORTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Distortion&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Sets how curved and changeable the tongues are.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparency&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Sets how much of the image shows through the flame.</translation>
    </message>
    <message>
        <source>Color_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Changes the color of the flame: drag along the gradient line or type a value.</translation>
    </message>
    <message>
        <source>Fire_HINT</source>
        <translation>Flames rising from the area you paint.</translation>
    </message>
</context>
<context>
    <name>Ice</name>
    <message>
        <source>Forming</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Expansion</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Branching</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Ice</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Freezing</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Shadow</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Uniformity</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>ICE_FORMING_GROUP_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Pattern&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;These parameters decide how the frost is formed.</translation>
    </message>
    <message>
        <source>ICE_THICKNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Expansion&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How far the effect extends beyond the selection.</translation>
    </message>
    <message>
        <source>ICE_FILL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Fill&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The density of the pattern inside the selection: higher values give denser crystals.</translation>
    </message>
    <message>
        <source>ICE_BRANCHING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Branching&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values give more, longer and more complex branches along the selection.</translation>
    </message>
    <message>
        <source>ICE_ATTRIBUTES_GROUP_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ice&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;These parameters change only the appearance of the ice, not the shape of the pattern.</translation>
    </message>
    <message>
        <source>FREEZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Freezing&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Low values give thin, soft crystal edges; the maximum gives homogeneous, dense, solid ice.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparency&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The minimum makes the ice opaque, higher values let the background show through, and 100% gives a transparent layer of ice.</translation>
    </message>
    <message>
        <source>SHADOW_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Shadow&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A shadow along the edges of the pattern for depth and clarity: none at 0, stronger outlines at higher values.</translation>
    </message>
    <message>
        <source>UNIFORMITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Uniformity&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values use fewer shades of the ice color.</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Click the color plate to choose another color.</translation>
    </message>
    <message>
        <source>Frost_HINT</source>
        <translation>Frost crystals growing over the area you paint and a little beyond it.</translation>
    </message>
</context>
<context>
    <name>Rainbow</name>
    <message>
        <source>Bow width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Reverse Palette </source>
        <translation>Reverse Colors</translation>
    </message>
    <message>
        <source>White Rainbow</source>
        <translation>Fogbow</translation>
    </message>
    <message>
        <source>Noise Frequency</source>
        <translation>Noise Size</translation>
    </message>
    <message>
        <source>Noise Level</source>
        <translation>Noise Intensity</translation>
    </message>
    <message>
        <source>Colorizing</source>
        <translation>Coloration</translation>
    </message>
    <message>
        <source>PARAM_BowWidth_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Width&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; The parameter affects the size of the arc.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparency&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; It  affects the opacity of the rainbow in relation to the background color. The higher the value, the paler the rainbow appears.</translation>
    </message>
    <message>
        <source>PARAM_ReversePalette_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Reverse Colors&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; When the check-box is enabled, the order of colors of the rainbow is reversed.</translation>
    </message>
    <message>
        <source>PARAM_WhiteRainbow_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Fogbow &lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; The check-box activates a group of parameters which are used to create a white rainbow. A white rainbow appears when fog droplets, which are smaller than rainbow water drops, reflect light. </translation>
    </message>
    <message>
        <source>PARAM_Frequency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Noise Size&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The fog texture is created by adding noise. This  parameter defines the size of the noise spots.</translation>
    </message>
    <message>
        <source>PARAM_NoiseLevel_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Noise Intensity&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;It adjusts the depth and intensity of the noise. If the value = 0, no noise is applied.</translation>
    </message>
    <message>
        <source>PARAM_Colorizing_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Coloration&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The parameter adds slight color to the fogbow. If the value = 0, the fogbow appears completely colorless (a white rainbow).</translation>
    </message>
    <message>
        <source>Rainbow_HINT</source>
        <translation>A rainbow or a misty fogbow along an arc that you place with three points.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Rainbow</name>
    <message>
        <source>Placing tool</source>
        <translation>Transform</translation>
    </message>
    <message>
        <source>Placing tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transform&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Use this tool to change the shape, size, and location of the rainbow.</translation>
    </message>
    <message>
        <source>Shield Marker</source>
        <translation>Exclusion Tool</translation>
    </message>
    <message>
        <source>Shield Marker status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt; Exclusion Tool&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; You can use the tool to select the areas that should be excluded from ​​the effect. The tool protects the selected areas keeping their initial state. It lets you hide parts of the rainbow on the image, for example, to make an object appear to be "in front" of the rainbow.</translation>
    </message>
    <message>
        <source>Marker eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Marker eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Eraser&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Use this tool to edit the excluded area.</translation>
    </message>
</context>
<context>
    <name>Sun</name>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Smooth Color</source>
        <translation>Smooth Color</translation>
    </message>
    <message>
        <source>Sun Color</source>
        <translation>Sun Color</translation>
    </message>
    <message>
        <source>Glow Color</source>
        <translation>Glow Color</translation>
    </message>
    <message>
        <source>Additional Glow Color</source>
        <translation>Additional Glow Color</translation>
    </message>
    <message>
        <source>Enable Rays</source>
        <translation>Enable Rays</translation>
    </message>
    <message>
        <source>Random direction</source>
        <translation>Random direction</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Max Length</source>
        <translation>Max Length</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Rays</translation>
    </message>
    <message>
        <source>POWER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Power&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How far the glow reaches around the sun.</translation>
    </message>
    <message>
        <source>SMOOTH_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Smooth Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Softens the edge of the sun's disc.</translation>
    </message>
    <message>
        <source>SUN_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Sun Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Click the color plate to choose the color of the sun's disc.</translation>
    </message>
    <message>
        <source>GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Glow Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Click the color plate to choose the color of the glow around the sun.</translation>
    </message>
    <message>
        <source>ADDITIONAL_GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Additional Glow Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mixes a second color into the outer glow; click the color plate to choose it.</translation>
    </message>
    <message>
        <source>ENABLE_RAYS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Enable Rays&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Draws rays around the sun.</translation>
    </message>
    <message>
        <source>RANDOM_DIRECTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Random direction&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Turns each ray a little away from even spacing (three rays or more).</translation>
    </message>
    <message>
        <source>NUMBER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Number&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How many rays the sun has.</translation>
    </message>
    <message>
        <source>MAX_LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Max Length&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How long the rays are, measured from the rim of the sun.</translation>
    </message>
    <message>
        <source>INTENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensity&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The shape of the rays: higher values give rays with sharper edges.</translation>
    </message>
    <message>
        <source>WIDTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Width&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How wide the rays are, compared with the sun's radius.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparency&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values make the rays fainter.</translation>
    </message>
    <message>
        <source>Sun_HINT</source>
        <translation>A sun with glow, halo and rays where you place it.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Sun</name>
    <message>
        <source>Move tool</source>
        <translation>Move Tool</translation>
    </message>
    <message>
        <source>Move tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Move Tool&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Drag inside the sun to move it, on its edge to resize it, outside it to turn its rays; double-click to put the sun somewhere else.</translation>
    </message>
</context>
<context>
    <name>Ice7</name>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Illuminance</translation>
    </message>
    <message>
        <source>Glare</source>
        <translation>Glare</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Max Length</source>
        <translation>Max Length</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Branching</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>Curvature</translation>
    </message>
    <message>
        <source>Needles</source>
        <translation>Needles</translation>
    </message>
    <message>
        <source>Feathers</source>
        <translation>Feathers</translation>
    </message>
    <message>
        <source>ICE7_IceRelief_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Relief&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values make the ice surface more uneven, with a sharper and deeper pattern.</translation>
    </message>
    <message>
        <source>ICE7_IceIlluminance_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Illuminance &lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The brightness of the light reflected from the ice: higher values make the pattern and the glare brighter.</translation>
    </message>
    <message>
        <source>ICE7_IceGlare_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Glare&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values give brighter glare over the uneven surface; the number and size of the glare spots depend on Illuminance.</translation>
    </message>
    <message>
        <source>ICE7_IceTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparency &lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values show more of the background; lower values make the ice opaque and its color evident.</translation>
    </message>
    <message>
        <source>ICE7_IceColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Click the color plate to choose the color of the ice in the "Select Color" dialog.</translation>
    </message>
    <message>
        <source>ICE7_StarDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Density &lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values give more needles in the selected area.</translation>
    </message>
    <message>
        <source>ICE7_StarMaxLength_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Max Length&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The lengths of the needles vary but never exceed this value.</translation>
    </message>
    <message>
        <source>ICE7_StarBranching_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Branching&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values let the needles branch out into more crystalline branches.</translation>
    </message>
    <message>
        <source>ICE7_StarTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparency &lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Low values give opaque needles, higher values show more of the background; at 100% the needles are invisible.</translation>
    </message>
    <message>
        <source>ICE7_StarColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The color of the needles, chosen from the color plate.</translation>
    </message>
    <message>
        <source>ICE7_FirDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Density&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;More feathers at higher values, none at 0.</translation>
    </message>
    <message>
        <source>ICE7_FirSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Larger feathers at higher values, none at 0.</translation>
    </message>
    <message>
        <source>ICE7_FirThickness_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Thickness&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;More branches on the feathers at higher values, thin rods at 0.</translation>
    </message>
    <message>
        <source>ICE7_FirCurvature_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Curvature&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Stronger curvature at higher values, straight feathers at 0.</translation>
    </message>
    <message>
        <source>ICE7_FirTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparency&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;More of the background shows through the feathers at higher values; at the maximum they are invisible.</translation>
    </message>
    <message>
        <source>ICE7_FirColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The color of the feathers, chosen from the color plate.</translation>
    </message>
</context>
<context>
    <name>NightSky</name>
    <message>
        <source>Stars</source>
        <translation>Stars</translation>
    </message>
    <message>
        <source>Nebulas</source>
        <translation>Nebulae</translation>
    </message>
    <message>
        <source>Shoots</source>
        <translation>Trails</translation>
    </message>
    <message>
        <source>Meteors</source>
        <translation>Meteors</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Base Color</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>Fading</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Color Deviation</source>
        <translation>Random Color</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Rays</translation>
    </message>
    <message>
        <source>Star Size Minimum</source>
        <translation>Min Star Size</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Random Seed</translation>
    </message>
    <message>
        <source>Elongation</source>
        <translation>Elongation</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Deform</source>
        <translation>Deformation</translation>
    </message>
    <message>
        <source>BaseColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Base Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The default color of all objects. Click on the color plate to choose a different color in the Select Color dialog.</translation>
    </message>
    <message>
        <source>BaseDimming_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Fading&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values gradually lower the brightness of stars, meteors, trails and nebulae toward the bottom of the selection.</translation>
    </message>
    <message>
        <source>StarColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The color of the stars. With no color chosen the Base Color is used; a right click clears the plate.</translation>
    </message>
    <message>
        <source>StarColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Random Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;At 0 all stars have the set color; higher values give random stars more varied and saturated colors.</translation>
    </message>
    <message>
        <source>StarSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Larger stars; sizes vary but stay below the value.</translation>
    </message>
    <message>
        <source>StarDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Density&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;More stars within the selected area.</translation>
    </message>
    <message>
        <source>StarRays_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Rays&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Stars larger than the Min Star Size get rays, the rest show as bright dots.</translation>
    </message>
    <message>
        <source>RANDOMSEED_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Random Seed&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The start number of the random generator that lays out the stars, nebulae, trails and meteors.</translation>
    </message>
    <message>
        <source>MeteorColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The color of the meteors (shooting stars), chosen as for the stars.</translation>
    </message>
    <message>
        <source>MeteorColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Random Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;As for stars: higher values give random meteors more varied colors.</translation>
    </message>
    <message>
        <source>MeteorSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Length and thickness of the meteors, varying but not above the value.</translation>
    </message>
    <message>
        <source>MeteorElongation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Elongation&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Longer meteor trails.</translation>
    </message>
    <message>
        <source>MeteorDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Density&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;More meteors in the selected area.</translation>
    </message>
    <message>
        <source>MeteorAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Angle&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The angle of incidence of the meteors.</translation>
    </message>
    <message>
        <source>ShootColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The color of the star trails, chosen as for the stars.</translation>
    </message>
    <message>
        <source>ShootColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Random Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;As for stars: higher values give random trails more varied colors.</translation>
    </message>
    <message>
        <source>ShootSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Length and thickness of the trails, varying but not above the value.</translation>
    </message>
    <message>
        <source>ShootElongation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Elongation&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Longer star trails.</translation>
    </message>
    <message>
        <source>ShootDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Density&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;More trails in the selected area.</translation>
    </message>
    <message>
        <source>ShootAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Angle&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The angle of the trails.</translation>
    </message>
    <message>
        <source>NebulaColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The color of the nebulae, chosen as for the stars.</translation>
    </message>
    <message>
        <source>NebulaColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Random Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;At 0 the nebulae have the set color; higher values vary and saturate the colors of some nebula areas.</translation>
    </message>
    <message>
        <source>NebulaAmount_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Density&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The number of areas that form the nebula.</translation>
    </message>
    <message>
        <source>NebulaBrightness_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Brightness&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Low values make the nebula more transparent, higher values brighter.</translation>
    </message>
    <message>
        <source>NebulaSpread_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A larger and blurrier nebula.</translation>
    </message>
    <message>
        <source>NebulaDeform_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Deformation&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How much the areas within the nebula are distorted.</translation>
    </message>
    <message>
        <source>NightSky_HINT</source>
        <translation>Stars, nebulae, trails and meteors in the zones you paint.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::NightSky</name>
    <message>
        <source>Star Zone Tool</source>
        <translation>Star Zone</translation>
    </message>
    <message>
        <source>Nebula Zone Tool</source>
        <translation>Nebula Zone</translation>
    </message>
    <message>
        <source>Star Zone Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Star Zone&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Marks the areas where stars, meteors or trails should appear. Change the size of the tool in the pop-up window opened with a right click in the image window.</translation>
    </message>
    <message>
        <source>Nebula Zone Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Nebula Zone&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Selects the areas where the nebula is added to the other objects. Change the size of the tool in the pop-up window opened with a right click in the image window.</translation>
    </message>
</context>
<context>
    <name>Rain</name>
    <message>
        <source>Density</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>Dispersion</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>DENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Density&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Low values give a sparse drizzle with the drops far apart; high values give a wall of rain.</translation>
    </message>
    <message>
        <source>LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Length&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How far the drops are stretched. The drops vary in length but never exceed this value.</translation>
    </message>
    <message>
        <source>SCALE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Scale&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The size of the drops in every direction, while Length changes only their length.</translation>
    </message>
    <message>
        <source>ANGLE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Angle&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The direction of the falling drops, which suggests wind: at 90 they fall vertically, below 90 they slant with wind from the right, above 90 with wind from the left.</translation>
    </message>
    <message>
        <source>DISPERTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dispersion&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How far single drops deviate from the direction set by Angle. At 0 all drops fall at the same angle.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparency&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values fade the drops and show more of the image through them.</translation>
    </message>
    <message>
        <source>Rain_HINT</source>
        <translation>Rain, snow or sleet inside the area you paint.</translation>
    </message>
</context>
<context>
    <name>Snow</name>
    <message>
        <source>Effect Turn</source>
        <translation>Apply Effect</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Scatter Tool</source>
        <translation>Snow Brush</translation>
    </message>
    <message>
        <source>Random Wave Length (Size)</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Snowflake Density</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Small Snowflake Opacity</source>
        <translation>Small Snowflakes</translation>
    </message>
    <message>
        <source>Middle Snowflake Opacity</source>
        <translation>Medium Snowflakes</translation>
    </message>
    <message>
        <source>Large Snowflake Opacity</source>
        <translation>Large Snowflakes</translation>
    </message>
    <message>
        <source>Angle Noise</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Random Seed</translation>
    </message>
    <message>
        <source>Foggy &amp;&amp; Fog</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>foggy_background_opacity</source>
        <translation>Lighten</translation>
    </message>
    <message>
        <source>fog_foreground_opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>fog_foreground_density</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Colorizing</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation>Desaturation</translation>
    </message>
    <message>
        <source>cold_color_opacity</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>orig_color_opacity</source>
        <translation>Reveal Original Colors</translation>
    </message>
    <message>
        <source>EffectTurn_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Apply Effect&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Turns the snow on or off, to compare the result with the original image.</translation>
    </message>
    <message>
        <source>SnowWaveLen(Size)_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The size of the falling snowflakes.</translation>
    </message>
    <message>
        <source>SnowDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Density&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How many snowflakes fall. The higher the value, the thicker the snowfall.</translation>
    </message>
    <message>
        <source>SnowSmallOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Small Snowflakes&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Visibility of the small, distant snowflakes. At 0 they are not drawn.</translation>
    </message>
    <message>
        <source>SnowMiddleOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Medium Snowflakes&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Visibility of the medium snowflakes. At 0 they are not drawn.</translation>
    </message>
    <message>
        <source>SnowLargeOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Large Snowflakes&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Visibility of the large, near snowflakes. At 0 they are not drawn.</translation>
    </message>
    <message>
        <source>SnowAngleNoise_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Angle&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The direction in which the snow falls.</translation>
    </message>
    <message>
        <source>SnowRandomSeed_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Random Seed&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Another seed gives another pattern of snowflakes with the same settings.</translation>
    </message>
    <message>
        <source>FoggyAndFogBox_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Fog&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Adds a haze at the top of the picture and fog in the foreground.</translation>
    </message>
    <message>
        <source>FoggyBackOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Lighten&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How much the haze lightens the upper part of the picture.</translation>
    </message>
    <message>
        <source>FogForeOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Opacity&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Opacity of the fog in the foreground.</translation>
    </message>
    <message>
        <source>FogForeDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Density&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How thick the fog in the foreground is.</translation>
    </message>
    <message>
        <source>ColorizeDesatur_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Desaturation&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Takes the colours out of the picture, as on a grey winter day.</translation>
    </message>
    <message>
        <source>ColorizeColdOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Strength&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Strength of the cold blue tint.</translation>
    </message>
    <message>
        <source>ColorizeOrigOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Reveal Original Colors&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Brings the picture's own colours back near the bottom.</translation>
    </message>
    <message>
        <source>Snow_HINT</source>
        <translation>Snowfall, haze and fog over the whole picture, with a brush that scatters snowflakes.</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Snowflakes</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Variations</source>
        <translation>Variations</translation>
    </message>
    <message>
        <source>Tool Reset</source>
        <translation>Tool Options Reset</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>As Ice</source>
        <translation>Icing</translation>
    </message>
    <message>
        <source>Skeleton Icing</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Random Shape</translation>
    </message>
    <message>
        <source>Branch Shift</source>
        <translation>Shift from Center</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>Twig</source>
        <translation>Sidebranches</translation>
    </message>
    <message>
        <source>Twig Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Branch Count</source>
        <translation>Number of Levels</translation>
    </message>
    <message>
        <source>Color Deviation</source>
        <translation>Color Variations</translation>
    </message>
    <message>
        <source>Size Deviation</source>
        <translation>Size Variations</translation>
    </message>
    <message>
        <source>Rotate Deviation</source>
        <translation>Rotation Variations</translation>
    </message>
    <message>
        <source>Random Z-Projection</source>
        <translation>Tilt Variations</translation>
    </message>
    <message>
        <source>Random Blur</source>
        <translation>Blur Variations</translation>
    </message>
    <message>
        <source>Opacity Variation</source>
        <translation>Opacity Variations</translation>
    </message>
    <message>
        <source>ToolBaseColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The color in which the brush paints its snowflakes.</translation>
    </message>
    <message>
        <source>ToolBaseSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The size of the snowflakes the brush paints.</translation>
    </message>
    <message>
        <source>ToolBaseRotate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Rotation&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The angle by which every snowflake is turned.</translation>
    </message>
    <message>
        <source>ToolIceGroup_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Icing&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Draws the snowflakes as ice crystals instead of soft flakes.</translation>
    </message>
    <message>
        <source>ToolSkeletonIcing_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensity&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How strongly the ice covers the skeleton of the snowflake.</translation>
    </message>
    <message>
        <source>Smoothing_ToolIce_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Smoothing&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Softens the edges of the ice crystals.</translation>
    </message>
    <message>
        <source>ToolStructRandomize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Random Shape&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Gives every snowflake its own random shape instead of the structure set below.</translation>
    </message>
    <message>
        <source>ToolBranchShift_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Shift from Center&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How far from the center the side branches start.</translation>
    </message>
    <message>
        <source>ToolEdgeCheck_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Edges&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Draws the edge of the snowflake on this level.</translation>
    </message>
    <message>
        <source>ToolTwigCheck_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Sidebranches&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Draws side branches on this level.</translation>
    </message>
    <message>
        <source>ToolTwigLength_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Length&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The length of the side branches on each level.</translation>
    </message>
    <message>
        <source>ToolBranchCount_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Number of Levels&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How many levels of branches the snowflake has.</translation>
    </message>
    <message>
        <source>ToolStructReset_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tool Options Reset&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Sets all options of the snow brush back to their defaults.</translation>
    </message>
    <message>
        <source>ToolColorDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color Variations&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How much the color of each snowflake varies.</translation>
    </message>
    <message>
        <source>ToolSizeDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Size Variations&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How much the size of each snowflake varies.</translation>
    </message>
    <message>
        <source>ToolRotateDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Rotation Variations&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How much the rotation of each snowflake varies.</translation>
    </message>
    <message>
        <source>Random Z-Projection_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tilt Variations&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How much each snowflake is tilted away from the viewer.</translation>
    </message>
    <message>
        <source>Random Blur_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Blur Variations&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How much each snowflake is blurred at random.</translation>
    </message>
    <message>
        <source>Opacity Variation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Opacity Variations&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How much the opacity of each snowflake varies.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Snow</name>
    <message>
        <source>Shield Marker</source>
        <translation>Exclusion Tool</translation>
    </message>
    <message>
        <source>Shield Marker status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Exclusion Tool&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Paint over the areas that should stay free of snow.</translation>
    </message>
    <message>
        <source>Marker eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Marker eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Eraser&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Use this tool to edit the excluded area.</translation>
    </message>
    <message>
        <source>Scatter Tool</source>
        <translation>Snow Brush</translation>
    </message>
    <message>
        <source>Scatter Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Snow Brush&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Paints snowflakes on the result along your stroke.</translation>
    </message>
</context>
<context>
    <name>Water</name>
    <message>
        <source>Density</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Dispersal</source>
        <translation>Dispersal</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Microwaves</source>
        <translation>Microwaves</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Vertical Shift</source>
        <translation>Vertical Shift</translation>
    </message>
    <message>
        <source>Horizontal Shift</source>
        <translation>Horizontal Shift</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Waves</source>
        <translation>Waves</translation>
    </message>
    <message>
        <source>Glare</source>
        <translation>Glare</translation>
    </message>
    <message>
        <source>DENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Density&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The number of waves that make up the surface. More waves give a busier, more irregular sea.</translation>
    </message>
    <message>
        <source>HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Height&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The height of the waves: higher waves break up the reflection more.</translation>
    </message>
    <message>
        <source>LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Length&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The distance from one wave crest to the next.</translation>
    </message>
    <message>
        <source>DIRECTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Direction&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The main direction in which the waves run, in degrees.</translation>
    </message>
    <message>
        <source>DISPERSAL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dispersal&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;How far the directions of single waves may differ from the main direction.</translation>
    </message>
    <message>
        <source>DEPTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Depth&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The depth of the water: deeper water shows more of its own color and less of the bottom.</translation>
    </message>
    <message>
        <source>MICROWAVES_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Microwaves&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The strength of the fine ripples on top of the waves.</translation>
    </message>
    <message>
        <source>BRIGHTNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Brightness&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The brightness of the glare of the light on the water.</translation>
    </message>
    <message>
        <source>VERTICAL_SHIFT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Vertical Shift&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Moves the glare towards the horizon or towards the viewer.</translation>
    </message>
    <message>
        <source>HORIZONTAL_SHIFT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Horizontal Shift&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Moves the glare to the left or to the right.</translation>
    </message>
    <message>
        <source>WATER_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The color of the water. Click the color plate to choose another color.</translation>
    </message>
    <message>
        <source>GLARE_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;The color of the glare. Click the color plate to choose another color.</translation>
    </message>
    <message>
        <source>Water_HINT</source>
        <translation>Water with waves and reflections below a horizon that you place.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Water</name>
    <message>
        <source>Horizon tool</source>
        <translation>Horizon tool</translation>
    </message>
    <message>
        <source>Horizon tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Horizon tool&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Drag in the image to place the horizon: the water fills the picture below the line.</translation>
    </message>
</context>
</TS>
