#!/usr/bin/env python3
"""Draws the bundled site's sample house-ad and more-games pictures and renders them to PNG.

The pictures are fetched by address and decoded as bitmaps, so they ship as PNG files; this script is
their source. Run it from anywhere after changing a drawing: it needs rsvg-convert and the two fonts.
"""

import pathlib
import subprocess

SITE = pathlib.Path(__file__).resolve().parent.parent

DEFS = """
<defs>
  <linearGradient id="rose" x2="0" y2="1"><stop stop-color="#ff9cc6"/><stop offset="1" stop-color="#f4569b"/></linearGradient>
  <linearGradient id="cream" x2="0" y2="1"><stop stop-color="#fffdf6"/><stop offset="1" stop-color="#ffe3c2"/></linearGradient>
  <linearGradient id="gold" x2="0" y2="1"><stop stop-color="#fff2a8"/><stop offset="1" stop-color="#ffbf3c"/></linearGradient>
  <linearGradient id="violet" x2="0" y2="1"><stop stop-color="#d9bdff"/><stop offset="1" stop-color="#8a55e0"/></linearGradient>
  <linearGradient id="mint" x2="0" y2="1"><stop stop-color="#9af5d6"/><stop offset="1" stop-color="#2fbf9b"/></linearGradient>
  <linearGradient id="tan" x2="0" y2="1"><stop stop-color="#ffe2b8"/><stop offset="1" stop-color="#e8a865"/></linearGradient>
  <linearGradient id="brown" x2="0" y2="1"><stop stop-color="#c98a58"/><stop offset="1" stop-color="#8a5430"/></linearGradient>
  <linearGradient id="clay" x2="0" y2="1"><stop stop-color="#ffb08a"/><stop offset="1" stop-color="#d8683e"/></linearGradient>
  <linearGradient id="leaf" x2="0" y2="1"><stop stop-color="#b5ec8f"/><stop offset="1" stop-color="#4fae62"/></linearGradient>
  <linearGradient id="sea" x2="0" y2="1"><stop stop-color="#bdf0ff"/><stop offset="1" stop-color="#5cc4e8"/></linearGradient>
  <linearGradient id="sky" x2="0" y2="1"><stop stop-color="#8fd3ff"/><stop offset="1" stop-color="#ffe6f3"/></linearGradient>
  <linearGradient id="blossom" x2="0" y2="1"><stop stop-color="#ffe6f3"/><stop offset="1" stop-color="#ffc4df"/></linearGradient>
  <linearGradient id="lilac" x2="0" y2="1"><stop stop-color="#efe4ff"/><stop offset="1" stop-color="#cdb4ff"/></linearGradient>
  <linearGradient id="foam" x2="0" y2="1"><stop stop-color="#e6fbff"/><stop offset="1" stop-color="#9ee3f5"/></linearGradient>
  <linearGradient id="meadow" x2="0" y2="1"><stop stop-color="#f3ffe6"/><stop offset="1" stop-color="#c4efa8"/></linearGradient>
  <linearGradient id="button" x2="0" y2="1"><stop stop-color="#8ff0cf"/><stop offset="1" stop-color="#23a37f"/></linearGradient>
  <radialGradient id="blush"><stop stop-color="#ff8fa0" stop-opacity=".7"/><stop offset="1" stop-color="#ff8fa0" stop-opacity="0"/></radialGradient>
  <radialGradient id="glow"><stop stop-color="#fff" stop-opacity=".95"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
  <path id="sparkle" d="M0-22C3-6 6-3 22 0C6 3 3 6 0 22C-3 6-6 3-22 0C-6-3-3-6 0-22Z" fill="#fff"/>
</defs>
<style>
  .ink { stroke-linejoin: round; stroke-linecap: round }
  .title { font-family: 'Leckerli One'; fill: #fff; stroke-linejoin: round; paint-order: stroke }
  .word { font-family: Quicksand; font-weight: bold; fill: #fff; text-anchor: middle }
</style>
"""

# Each motif fills about 200 x 200 units around its own origin.
MOTIFS = {
    "cupcake": """
  <g class="ink">
    <ellipse cx="0" cy="96" rx="70" ry="10" fill="#4a2a5c" opacity=".15"/>
    <path d="M-62 10 L62 10 L46 92 Q0 100 -46 92 Z" fill="url(#rose)" stroke="#b8326f" stroke-width="6"/>
    <path d="M-34 14 L-26 94 M0 14 L0 97 M34 14 L26 94" stroke="#ffd0e4" stroke-width="7" fill="none"/>
    <path d="M-74 14 C-96 -4 -70 -34 -50 -30 C-56 -62 -14 -74 0 -52 C14 -74 56 -62 50 -30 C70 -34 96 -4 74 14
             C40 26 -40 26 -74 14 Z" fill="url(#cream)" stroke="#d9a06a" stroke-width="6"/>
    <path d="M-40 -14 C-20 -2 20 -2 40 -14" stroke="#f0c9a0" stroke-width="5" fill="none"/>
    <path d="M2 -60 C6 -76 14 -86 26 -92" stroke="#4fae62" stroke-width="5" fill="none"/>
    <circle cx="0" cy="-64" r="18" fill="#f4569b" stroke="#b8326f" stroke-width="5"/>
    <circle cx="-6" cy="-70" r="5" fill="#fff" opacity=".8"/>
    <g stroke-width="6">
      <path d="M-44 -2 l10 -4" stroke="#8a55e0"/><path d="M24 -10 l10 4" stroke="#2fbf9b"/>
      <path d="M-10 4 l8 -6" stroke="#ffbf3c"/><path d="M46 4 l6 -8" stroke="#f4569b"/>
      <path d="M-30 -30 l4 -9" stroke="#2fbf9b"/><path d="M22 -34 l9 -3" stroke="#8a55e0"/>
    </g>
  </g>""",
    "puppy": """
  <g class="ink">
    <ellipse cx="0" cy="96" rx="70" ry="10" fill="#4a2a5c" opacity=".15"/>
    <path d="M-58 -40 C-96 -46 -104 20 -82 44 C-70 56 -58 36 -56 10 Z" fill="url(#brown)" stroke="#6b3c1e" stroke-width="6"/>
    <path d="M58 -40 C96 -46 104 20 82 44 C70 56 58 36 56 10 Z" fill="url(#brown)" stroke="#6b3c1e" stroke-width="6"/>
    <path d="M0 -76 C52 -76 72 -34 70 6 C68 56 36 88 0 88 C-36 88 -68 56 -70 6 C-72 -34 -52 -76 0 -76 Z"
          fill="url(#tan)" stroke="#b8793f" stroke-width="6"/>
    <path d="M20 -70 C40 -64 52 -46 54 -26 C40 -30 26 -44 20 -70 Z" fill="#c98a58" opacity=".55"/>
    <ellipse cx="0" cy="44" rx="38" ry="30" fill="#fff3e0" stroke="#e0b585" stroke-width="4"/>
    <circle cx="-28" cy="-6" r="11" fill="#3a2230"/><circle cx="28" cy="-6" r="11" fill="#3a2230"/>
    <circle cx="-24" cy="-10" r="4" fill="#fff"/><circle cx="32" cy="-10" r="4" fill="#fff"/>
    <circle cx="-46" cy="24" r="14" fill="url(#blush)"/><circle cx="46" cy="24" r="14" fill="url(#blush)"/>
    <path d="M-14 22 C-14 12 14 12 14 22 C14 30 6 34 0 34 C-6 34 -14 30 -14 22 Z" fill="#5a3040" stroke="#3a2230" stroke-width="3"/>
    <path d="M-16 44 C-8 52 8 52 16 44" stroke="#8a5430" stroke-width="5" fill="none"/>
    <path d="M-8 50 C-8 68 8 68 8 50" fill="#ff8fa8" stroke="#d8566e" stroke-width="4"/>
    <path d="M-22 -44 C-18 -52 -8 -54 -2 -50" stroke="#fff6e8" stroke-width="5" fill="none" opacity=".8"/>
    <g transform="translate(-30 -70) rotate(-18)">
      <path d="M0 0 L-30 -16 Q-36 0 -30 16 Z" fill="url(#rose)" stroke="#b8326f" stroke-width="4"/>
      <path d="M0 0 L30 -16 Q36 0 30 16 Z" fill="url(#rose)" stroke="#b8326f" stroke-width="4"/>
      <circle r="8" fill="url(#gold)" stroke="#b8791c" stroke-width="3"/>
      <path d="M-24 -8 L-10 -3 M24 -8 L10 -3" stroke="#ffd0e4" stroke-width="3" fill="none"/>
    </g>
  </g>""",
    "flower": """
  <g class="ink">
    <ellipse cx="0" cy="96" rx="64" ry="10" fill="#4a2a5c" opacity=".15"/>
    <path d="M0 62 C-4 20 4 -10 0 -30" stroke="#4fae62" stroke-width="9" fill="none"/>
    <path d="M0 30 C-30 6 -60 16 -66 30 C-40 44 -16 42 0 30 Z" fill="url(#leaf)" stroke="#3a8a4c" stroke-width="5"/>
    <path d="M0 14 C28 -8 58 2 62 16 C38 30 14 28 0 14 Z" fill="url(#leaf)" stroke="#3a8a4c" stroke-width="5"/>
    <g fill="url(#violet)" stroke="#6a3ab8" stroke-width="5">
      <ellipse cx="0" cy="-74" rx="20" ry="28"/>
      <ellipse cx="0" cy="-74" rx="20" ry="28" transform="rotate(72 0 -44)"/>
      <ellipse cx="0" cy="-74" rx="20" ry="28" transform="rotate(144 0 -44)"/>
      <ellipse cx="0" cy="-74" rx="20" ry="28" transform="rotate(216 0 -44)"/>
      <ellipse cx="0" cy="-74" rx="20" ry="28" transform="rotate(288 0 -44)"/>
    </g>
    <circle cx="0" cy="-44" r="17" fill="url(#gold)" stroke="#b8791c" stroke-width="5"/>
    <circle cx="-5" cy="-49" r="5" fill="#fff" opacity=".8"/>
    <path d="M-50 52 L50 52 L40 98 L-40 98 Z" fill="url(#clay)" stroke="#a84a26" stroke-width="6"/>
    <rect x="-58" y="40" width="116" height="20" rx="8" fill="url(#clay)" stroke="#a84a26" stroke-width="6"/>
    <path d="M-30 72 C-22 80 -10 80 -2 72" stroke="#ffd0b8" stroke-width="5" fill="none"/>
  </g>""",
    "fish": """
  <g class="ink">
    <path d="M-100 100 C-64 76 64 76 100 100 Z" fill="url(#tan)" stroke="#d09050" stroke-width="4"/>
    <path d="M-74 98 C-88 72 -62 58 -76 30 C-60 46 -50 66 -60 96 Z" fill="url(#leaf)" stroke="#3a8a4c" stroke-width="4"/>
    <path d="M-62 96 C-56 80 -44 74 -48 58 C-38 70 -40 84 -50 96 Z" fill="url(#leaf)" stroke="#3a8a4c" stroke-width="3"/>
    <path d="M78 98 C90 74 70 60 84 38 C94 58 96 76 88 98 Z" fill="url(#leaf)" stroke="#3a8a4c" stroke-width="4"/>
    <path d="M40 78 L44 86 L53 87 L46 92 L48 101 L40 96 L32 101 L34 92 L27 87 L36 86 Z" fill="url(#clay)" stroke="#a84a26" stroke-width="3"/>
    <path d="M46 6 C76 -30 96 -36 98 -26 C92 -4 92 16 98 38 C96 48 76 42 46 6 Z" fill="url(#violet)" stroke="#6a3ab8" stroke-width="6"/>
    <path d="M60 4 L90 -22 M62 6 L92 8 M60 8 L90 34" stroke="#efe4ff" stroke-width="4" fill="none" opacity=".8"/>
    <path d="M-8 -52 C0 -80 30 -84 40 -70 C26 -62 14 -52 8 -40 Z" fill="url(#violet)" stroke="#6a3ab8" stroke-width="5"/>
    <path d="M4 -54 L18 -72 M12 -50 L28 -66" stroke="#efe4ff" stroke-width="3.5" fill="none" opacity=".8"/>
    <path d="M-78 6 C-70 -44 -10 -70 34 -40 C54 -26 60 -6 58 6 C60 18 54 38 34 52 C-10 82 -70 56 -78 6 Z"
          fill="url(#mint)" stroke="#1f8a70" stroke-width="6"/>
    <path d="M-70 22 C-50 54 0 64 34 48 C48 40 54 30 56 20 C30 40 -20 44 -70 22 Z" fill="#e6fff6" opacity=".55"/>
    <g stroke="#c8fff0" stroke-width="3.5" fill="none" opacity=".75">
      <path d="M2 -30 q8 9 0 18 M2 -6 q8 9 0 18 M2 18 q8 9 0 18"/>
      <path d="M18 -22 q8 9 0 18 M18 2 q8 9 0 18 M18 26 q7 8 0 14"/>
      <path d="M34 -12 q7 8 0 16 M34 10 q7 8 0 16"/>
    </g>
    <path d="M-22 -38 C-10 -12 -10 28 -22 52" stroke="#1f8a70" stroke-width="4" fill="none" opacity=".45"/>
    <ellipse cx="-34" cy="-34" rx="20" ry="8" transform="rotate(-24 -34 -34)" fill="#fff" opacity=".55"/>
    <path d="M0 10 C10 26 24 30 34 26 C26 14 14 6 0 10 Z" fill="url(#violet)" stroke="#6a3ab8" stroke-width="4"/>
    <path d="M8 14 L26 24" stroke="#efe4ff" stroke-width="3" fill="none" opacity=".8"/>
    <circle cx="-46" cy="-4" r="15" fill="#fff" stroke="#1f8a70" stroke-width="4"/>
    <circle cx="-48" cy="-3" r="9" fill="#3a2230"/><circle cx="-52" cy="-7" r="3.5" fill="#fff"/><circle cx="-44" cy="1" r="1.8" fill="#fff"/>
    <path d="M-40 -19 l4 -6 M-46 -20 l0 -7" stroke="#1f8a70" stroke-width="3" fill="none"/>
    <circle cx="-58" cy="22" r="11" fill="url(#blush)"/>
    <path d="M-74 16 C-68 24 -60 24 -56 18" stroke="#1f8a70" stroke-width="4" fill="none"/>
    <g fill="#e6fbff" stroke="#5cc4e8" stroke-width="4">
      <circle cx="-84" cy="-46" r="10"/><circle cx="-70" cy="-74" r="6"/><circle cx="-92" cy="-88" r="8"/>
    </g>
    <g fill="#fff"><circle cx="-87" cy="-49" r="3"/><circle cx="-95" cy="-91" r="2.5"/></g>
  </g>""",
}

GAMES = [
    ("cupcake", "Cupcake Café", "blossom", "#f4569b"),
    ("puppy", "Puppy Parlour", "cream", "#d8863f"),
    ("flower", "Fairy Garden", "lilac", "#8a55e0"),
    ("fish", "Ocean Friends", "foam", "#2f9fc8"),
]


def motif(name, x, y, scale):
    return f'<g transform="translate({x} {y}) scale({scale})">{MOTIFS[name]}</g>'


def sparkles(points):
    return "".join(f'<use href="#sparkle" transform="translate({x} {y}) scale({s})" opacity=".9"/>' for x, y, s in points)


def title(text, x, y, size, outline, anchor="middle"):
    return (f'<text class="title" x="{x}" y="{y}" font-size="{size}" text-anchor="{anchor}" stroke="{outline}" '
            f'stroke-width="{size * 0.16:.1f}">{text}</text>')


def play_button(x, y, scale=1.0):
    return f"""<g transform="translate({x} {y}) scale({scale})" class="ink">
      <rect x="-92" y="-38" width="184" height="76" rx="38" fill="url(#button)" stroke="#1f8a70" stroke-width="6"/>
      <path d="M-70 -22 C-40 -32 40 -32 70 -22" stroke="#d0fff0" stroke-width="6" fill="none" opacity=".8"/>
      <path d="M-14 -20 L22 0 L-14 20 Z" fill="#fff" stroke="#fff" stroke-width="6"/>
    </g>"""


def backdrop(width, height, fill, rim):
    return (f'<rect width="{width}" height="{height}" fill="url(#{fill})"/>'
            f'<circle cx="{width * 0.8}" cy="{height * 0.2}" r="{min(width, height) * 0.45}" fill="url(#glow)" opacity=".6"/>'
            f'<rect x="4" y="4" width="{width - 8}" height="{height - 8}" rx="{min(width, height) * 0.08}" fill="none" '
            f'stroke="{rim}" stroke-width="8" opacity=".5"/>')


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{DEFS}{body}</svg>')


def icon(game):
    name, _, fill, rim = game
    return svg(140, 140, backdrop(140, 140, fill, rim) + motif(name, 70, 66, 0.56) + sparkles([(118, 24, 0.5)]))


def strip(game):
    name, text, fill, rim = game
    body = (backdrop(903, 192, fill, rim) + motif(name, 110, 96, 0.82) + title(text, 450, 116, 60, rim)
            + play_button(790, 96) + sparkles([(230, 40, 0.7), (660, 150, 0.5)]))
    return svg(903, 192, body)


def banner(game):
    name, text, fill, rim = game
    body = (backdrop(640, 100, fill, rim) + motif(name, 60, 50, 0.42) + title(text, 330, 66, 44, rim)
            + play_button(560, 50, 0.55))
    return svg(640, 100, body)


def portrait(game, width, height):
    name, text, fill, rim = game
    body = (backdrop(width, height, fill, rim) + motif(name, width / 2, height * 0.44, width / 260)
            + title(text, width / 2, height * 0.16, width * 0.11, rim) + play_button(width / 2, height * 0.82, width / 360)
            + sparkles([(width * 0.16, height * 0.3, 1), (width * 0.84, height * 0.56, 0.8), (width * 0.22, height * 0.66, 0.6)]))
    return svg(width, height, body)


def landscape(game):
    name, text, fill, rim = game
    body = (backdrop(900, 500, fill, rim) + motif(name, 240, 260, 1.6) + title(text, 620, 200, 68, rim)
            + play_button(620, 340, 1.2) + sparkles([(470, 90, 1), (820, 430, 0.7)]))
    return svg(900, 500, body)


def render(picture, path, zoom=1.0):
    # Pictures that a large phone shows wider than they are drawn are rendered larger, so they stay sharp
    # there: the game sizes them by their shape, not by their pixels.
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "-z", str(zoom), "-o", str(path)], input=picture.encode(), check=True)


# A banner spans the whole width of a 1080-pixel screen, and an interstitial its whole width too.
BANNER_ZOOM = 2
INTERSTITIAL_ZOOM = 1.5


def main():
    for game in GAMES:
        key = game[0]
        render(icon(game), SITE / "moregames" / f"icon_{key}.png")
        render(strip(game), SITE / "moregames" / f"strip_{key}.png")
        render(banner(game), SITE / "ads" / f"banner_{key}.png", BANNER_ZOOM)
    render(portrait(GAMES[0], 500, 900), SITE / "moregames" / "card_portrait_cupcake.png")
    render(landscape(GAMES[0]), SITE / "moregames" / "card_landscape_cupcake.png")
    render(portrait(GAMES[2], 500, 900), SITE / "moregames" / "card_portrait_flower.png")
    render(landscape(GAMES[2]), SITE / "moregames" / "card_landscape_flower.png")
    render(portrait(GAMES[1], 720, 1280), SITE / "ads" / "interstitial_puppy.png", INTERSTITIAL_ZOOM)
    render(portrait(GAMES[3], 720, 1280), SITE / "ads" / "interstitial_fish.png", INTERSTITIAL_ZOOM)


if __name__ == "__main__":
    main()
