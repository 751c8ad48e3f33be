#!/usr/bin/env bash
# Regenerates Plyscope's bundled resources: tool icons, splash image,
# window icon (.ico) and the hot key help page.
#
# Usage: resources/make-resources.sh
# Needs only bash and ImageMagick (convert, identify). Output is deterministic:
# every icon is drawn from vector commands below, no external artwork is used.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ICONS="$HERE/icons"
mkdir -p "$ICONS"

for tool in convert identify; do
    command -v "$tool" >/dev/null || { echo "error: ImageMagick '$tool' not found" >&2; exit 1; }
done

pick_font() {
    local f
    for f in "$@"; do [[ -f $f ]] && { echo "$f"; return; }; done
    fc-match -f '%{file}' "DejaVu Sans" 2>/dev/null || true
}
FONT="$(pick_font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)"
FONT_BOLD="$(pick_font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$FONT")"
[[ -n $FONT && -f $FONT ]] || { echo "error: no DejaVu Sans font found" >&2; exit 1; }

# Palette: one dark grey for strokes, one teal accent.
D='#3a4047'                 # strokes
A='#0e9aa7'                 # accent
AL='rgba(14,154,167,0.30)'  # translucent accent fill
GL='rgba(58,64,71,0.22)'    # translucent grey fill

# PNG output without timestamps or other variable metadata.
# shellcheck disable=SC2054  # commas belong to the -define values
PNGOPTS=(-strip -define png:exclude-chunks=date,time -define png:color-type=6)

# Every icon is drawn on a 256x256 design grid; a stroke width of 16 becomes
# 2 px at 32 px. Small icons are rendered at 256 px and reduced for clean
# anti-aliasing; large ones are drawn directly at their final size.
COMMON="stroke-linecap round stroke-linejoin round stroke-width 16 fill none stroke '$D'"

render() { # name size mvg
    local name=$1 size=$2 mvg=$3 master scale
    if (( size < 256 )); then master=256; else master=$size; fi
    scale=$(awk -v m="$master" 'BEGIN { printf "%.6f", m / 256 }')
    convert -size "${master}x${master}" xc:none \
        -draw "push graphic-context scale $scale,$scale $COMMON $mvg pop graphic-context" \
        -filter Lanczos -resize "${size}x${size}" "${PNGOPTS[@]}" "PNG32:$ICONS/$name.png"
}

# --- tool icons ------------------------------------------------------------

render select 32 "
  fill '$A' stroke '$D' stroke-width 14
  path 'M 72,28 L 72,200 L 112,164 L 140,226 L 170,212 L 142,152 L 196,148 Z'"

render line 32 "
  stroke '$A' line 56,200 200,56
  stroke '$D' line 28,172 84,228  line 172,28 228,84"

render circle 32 "
  circle 128,128 128,32
  fill '$A' stroke none circle 128,128 128,112"

render ThreeCircle 32 "
  stroke-width 14 circle 128,128 128,36
  fill '$A' stroke '$D' stroke-width 10
  circle 48,80 48,104
  circle 208,80 208,104
  circle 128,220 128,244"

render rect 32 "
  fill '$AL' rectangle 32,56 224,200"

render polygon 32 "
  fill '$AL' polygon 56,76 152,36 224,120 176,216 44,184
  fill '$A' stroke none
  circle 56,76 56,96  circle 152,36 152,56  circle 224,120 224,140
  circle 176,216 176,236  circle 44,184 44,204"

render label 32 "
  fill '$AL' path 'M 24,128 L 80,56 L 224,56 L 224,200 L 80,200 Z'
  fill '$D' stroke none circle 72,128 72,144
  stroke '$A' stroke-width 24 stroke-linecap butt
  line 112,96 192,96  line 152,96 152,172"

render calibrate 32 "
  fill '$AL' rectangle 24,120 232,200
  stroke-width 12 stroke-linecap butt
  line 64,120 64,160  line 104,120 104,148  line 144,120 144,160  line 184,120 184,148
  stroke '$A' stroke-width 16 stroke-linecap round
  line 32,68 224,68  line 32,44 32,92  line 224,44 224,92"

render fill 32 "
  push graphic-context translate 108,132 rotate -35
    fill '$AL' path 'M -60,-40 L 60,-40 L 48,80 L -48,80 Z'
    path 'M -44,-40 A 44,48 0 0,1 44,-40'
  pop graphic-context
  fill '$A' stroke none
  ellipse 180,120 26,18 0,360
  path 'M 212,160 C 236,196 236,216 212,220 C 188,216 188,196 212,160 Z'"

render brush 32 "
  stroke '$A' stroke-width 18
  path 'M 28,208 C 64,168 92,232 128,200 C 150,180 140,160 160,150'
  stroke '$D' stroke-width 22 line 180,128 228,32
  fill '$D' stroke none
  path 'M 168,112 L 204,132 C 196,164 172,176 144,172 C 150,148 154,128 168,112 Z'"

render superimpose 32 "
  fill '$GL' rectangle 32,32 160,160
  fill '$AL' stroke '$A' rectangle 96,96 224,224"

render rotate 32 "
  stroke-width 12 stroke-dasharray 14,14 line 36,212 236,212
  stroke-dasharray none stroke-width 16 line 36,212 196,78
  fill '$D' stroke none circle 36,212 36,230
  fill none stroke '$A' stroke-width 16
  path 'M 175,115 A 170,170 0 0,1 200,168'
  fill '$A' stroke '$A' stroke-width 6 polygon 206,208 228,166 182,168"

render splice 32 "
  fill '$GL' rectangle 24,24 116,116
  rectangle 132,40 224,132
  rectangle 32,132 124,224
  fill '$AL' stroke '$A' rectangle 116,116 208,208"

render ai 32 "
  stroke-width 12 stroke-linecap butt
  line 88,24 88,52  line 128,24 128,52
  line 88,204 88,232  line 128,204 128,232  line 168,204 168,232
  line 24,88 52,88  line 24,128 52,128  line 24,168 52,168
  line 204,128 232,128  line 204,168 232,168
  fill '$D' stroke none roundrectangle 52,52 204,204 20,20
  fill white font '$FONT_BOLD' font-size 92 text 68,162 'AI'
  fill '$A' stroke none
  path 'M 208,0 Q 214,44 256,50 Q 214,56 208,100 Q 202,56 160,50 Q 202,44 208,0 Z'"

render point 32 "
  line 128,24 128,88  line 128,168 128,232  line 24,128 88,128  line 168,128 232,128
  fill '$A' stroke none circle 128,128 128,104"

render diameter 512 "
  circle 128,128 128,24
  stroke '$A' line 80,128 176,128
  fill '$A' stroke '$A' stroke-width 6
  polygon 44,128 86,104 86,152  polygon 212,128 170,104 170,152"

# --- splash image ----------------------------------------------------------

# Isometric stack of three layers; the top one carries a few traces.
layers_mvg() { # x y w h  (w,h: half extents of one layer)
    local x=$1 y=$2 w=$3 h=$4 g=$5 i cy fill
    local fills=("rgba(120,134,146,0.55)" "rgba(14,154,167,0.55)" "rgba(64,214,222,0.80)")
    for i in 0 1 2; do
        cy=$(( y + (2 - i) * g ))
        fill=${fills[$i]}
        printf "fill '%s' polygon %d,%d %d,%d %d,%d %d,%d " "$fill" \
            $((x - w)) "$cy" "$x" $((cy - h)) $((x + w)) "$cy" "$x" $((cy + h))
    done
}

SPLASH="$ICONS/window_icon.png"
convert -size 480x300 gradient:'#262d34'-'#14181c' \
    -draw "stroke-linejoin round stroke 'rgba(230,240,244,0.85)' stroke-width 2
           $(layers_mvg 104 118 76 40 32)" \
    -font "$FONT_BOLD" -pointsize 48 -fill '#eef4f6' -annotate +196+146 'Plyscope' \
    -fill '#0e9aa7' -draw "rectangle 198,160 250,163" \
    -font "$FONT" -pointsize 14 -fill '#a8bac2' -annotate +197+190 'Layer inspection and measurement' \
    -font "$FONT" -pointsize 11 -fill '#62757e' -annotate +197+216 'stack · measure · calibrate · align' \
    "${PNGOPTS[@]}" "PNG32:$SPLASH"

# --- window icon -----------------------------------------------------------

MARK=$(mktemp --suffix=.png)
trap 'rm -f "$MARK"' EXIT
convert -size 256x256 xc:none \
    -draw "fill '#1f262c' stroke none roundrectangle 8,8 248,248 44,44
           stroke '#1f262c' stroke-width 10 stroke-linejoin round
           fill '#6e7f8b' polygon 32,172 128,124 224,172 128,220
           fill '#0e8c98' polygon 32,128 128,80 224,128 128,176
           fill '#40d6de' polygon 32,84 128,36 224,84 128,132" \
    "${PNGOPTS[@]}" "PNG32:$MARK"
convert "$MARK" -filter Lanczos \
    \( -clone 0 -resize 48x48 \) \( -clone 0 -resize 32x32 \) \( -clone 0 -resize 16x16 \) \
    -strip "ICO:$HERE/favicon.ico"

# --- hot key help page -----------------------------------------------------

cat > "$HERE/快捷鍵說明.html" <<'HTML'
<!DOCTYPE html>
<html lang="zh-Hant">
<head>
<meta charset="utf-8">
<title>快捷鍵說明 · Hot Key Instructions</title>
<style>
  body { font-family: "Microsoft JhengHei", "Noto Sans CJK TC", "PingFang TC", sans-serif;
         margin: 0; padding: 24px 32px; color: #2a2f35; background: #f6f8f9; line-height: 1.55; }
  h1 { margin: 0 0 4px; font-size: 26px; }
  h1 .en, h2 .en { color: #6b7a84; font-weight: normal; font-size: 0.7em; margin-left: 8px; }
  h2 { margin: 28px 0 8px; font-size: 19px; border-bottom: 2px solid #0e9aa7; padding-bottom: 4px; }
  p.intro { margin: 0 0 8px; color: #55626b; }
  table { border-collapse: collapse; width: 100%; background: #fff; }
  th, td { text-align: left; vertical-align: top; padding: 8px 12px; border-bottom: 1px solid #e1e6e9; }
  th { background: #e9f3f4; font-weight: 600; }
  td.key { white-space: nowrap; width: 1%; }
  kbd { display: inline-block; padding: 1px 7px; border: 1px solid #b8c2c8; border-bottom-width: 2px;
        border-radius: 4px; background: #fbfcfc; font-family: Consolas, "DejaVu Sans Mono", monospace;
        font-size: 0.9em; }
  .en { display: block; color: #6b7a84; font-size: 0.92em; }
  .note { color: #8a6d1f; }
</style>
</head>
<body>
<h1>快捷鍵說明<span class="en">Hot Key Instructions</span></h1>
<p class="intro">Plyscope 的鍵盤與滑鼠操作一覽。<span class="en">Keyboard and mouse controls of Plyscope.</span></p>

<h2>鍵盤<span class="en">Keyboard</span></h2>
<table>
<tr><th>按鍵 / Key</th><th>功能 / Function</th></tr>
<tr><td class="key"><kbd>Delete</kbd></td>
    <td>刪除選取的項目。<span class="en">Delete the selected items.</span></td></tr>
<tr><td class="key">按住 <kbd>Tab</kbd> + 滾輪<span class="en">Hold <kbd>Tab</kbd> + wheel</span></td>
    <td>逐層切換圖層：滾輪向前（遠離自己）為下一層，向後（朝向自己）為上一層。疊圖模式下無作用。
    <span class="en">Step through the layers: wheel away from you = next layer, towards you = previous layer. Does nothing in overlay mode.</span></td></tr>
<tr><td class="key"><kbd>F2</kbd></td>
    <td>開啟／關閉 F2 模式，狀態列會顯示「F2 Model」。此模式下滑鼠與滾輪不再繪圖或縮放，只能選取與拖曳項目；方向鍵可捲動畫布。
    <span class="en">Switch F2 mode on/off; the status bar shows "F2 Model". Mouse and wheel no longer draw or zoom, they only select and drag items; the arrow keys scroll the canvas.</span></td></tr>
<tr><td class="key"><kbd>Ctrl</kbd>+<kbd>S</kbd></td>
    <td>匯出影像並儲存量測結果。<span class="en">Export the image and save the measurements.</span></td></tr>
<tr><td class="key"><kbd>Ctrl</kbd>+<kbd>Z</kbd></td>
    <td>復原。同時按住 Shift 或 Alt 亦可。<span class="en">Undo. Holding Shift or Alt as well does not matter.</span></td></tr>
<tr><td class="key"><kbd>Ctrl</kbd>+<kbd>Y</kbd></td>
    <td>重做。同時按住 Shift 或 Alt 亦可。<span class="en">Redo. Holding Shift or Alt as well does not matter.</span></td></tr>
<tr><td class="key"><kbd>←</kbd> <kbd>↑</kbd> <kbd>→</kbd> <kbd>↓</kbd></td>
    <td>僅在 F2 模式下有效：捲動畫布 10 步；按住 <kbd>Ctrl</kbd> 時每次捲動 1 步。
    <span class="en">Only in F2 mode: scroll the canvas by 10 steps; with <kbd>Ctrl</kbd> held, by 1 step.</span></td></tr>
</table>

<h2>滑鼠<span class="en">Mouse</span></h2>
<table>
<tr><th>操作 / Action</th><th>功能 / Function</th></tr>
<tr><td class="key">滾輪<span class="en">Wheel</span></td>
    <td>以游標位置為中心縮放；最多縮小到整張影像剛好符合視窗。
    <span class="en">Zoom at the cursor. You cannot zoom out further than the whole image fitting the window.</span></td></tr>
<tr><td class="key">右鍵拖曳<span class="en">Right button drag</span></td>
    <td>平移畫面。<span class="en">Pan the view.</span></td></tr>
<tr><td class="key">中鍵點擊<span class="en">Middle button click</span></td>
    <td>縮放比例重設為 100%。<span class="en">Reset the zoom to 100%.</span></td></tr>
<tr><td class="key">雙擊<span class="en">Double click</span></td>
    <td>多邊形工具：完成多邊形。<span class="en">Polygon tool: finish the polygon.</span></td></tr>
</table>

<h2>繪圖輔助<span class="en">Drawing aids</span></h2>
<table>
<tr><th>操作 / Action</th><th>功能 / Function</th></tr>
<tr><td class="key">繪製直線時按住 <kbd>Shift</kbd><span class="en"><kbd>Shift</kbd> while drawing lines</span></td>
    <td>鎖定為水平、垂直或 45° 方向。<span class="en">Snap to horizontal, vertical or 45°.</span></td></tr>
<tr><td class="key">繪製矩形、橢圓、直徑圓時按住 <kbd>Shift</kbd><span class="en"><kbd>Shift</kbd> while drawing rectangles, ellipses, diameter circles</span></td>
    <td>限制為正方形或正圓。<span class="en">Constrain to a square or a circle.</span></td></tr>
</table>
</body>
</html>
HTML

# --- self check ------------------------------------------------------------

fail=0
expect() { # file WxH
    local got
    got=$(identify -format '%wx%h' "$1" 2>/dev/null) || got=missing
    if [[ $got != "$2" ]]; then echo "FAIL $1: $got, expected $2" >&2; fail=1; fi
}
for n in ai brush calibrate circle fill label line polygon rect rotate select splice \
         superimpose ThreeCircle point; do
    expect "$ICONS/$n.png" 32x32
done
expect "$ICONS/diameter.png" 512x512
expect "$SPLASH" 480x300
sizes=$(identify -format '%w ' "$HERE/favicon.ico" | tr ' ' '\n' | sort -n | xargs)
[[ $sizes == "16 32 48 256" ]] || { echo "FAIL favicon.ico sizes: $sizes" >&2; fail=1; }
grep -q 'charset="utf-8"' "$HERE/快捷鍵說明.html" || { echo "FAIL help page" >&2; fail=1; }
(( fail == 0 )) || exit 1
echo "resources written to $HERE"
