#!/usr/bin/env bash
# Draws the icon and the clip of the sample app that the local server promotes, into assets/server/.
# The results are in the repository; only changing them needs this script and Debian's ffmpeg package.
set -euo pipefail

out=$(readlink -f "$(dirname "$0")/../assets/server")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

frames_per_hop=18
hops=8
step=220

shapes='<defs>
  <linearGradient id="sky" x2="0" y2="1"><stop stop-color="#9B5CF6"/><stop offset="1" stop-color="#FFA8D9"/></linearGradient>
  <radialGradient id="skin" cx=".35" cy=".3" r=".8"><stop stop-color="#C9F6FF"/><stop offset="1" stop-color="#2E9BFF"/></radialGradient>
  <g id="bubble">
    <circle cy="-44" r="44" fill="url(#skin)" stroke="#2B1B54" stroke-width="5"/>
    <ellipse cx="-20" cy="-68" rx="11" ry="6" fill="#FFF" transform="rotate(-38 -20 -68)"/>
    <g fill="#2B1B54"><ellipse cx="-6" cy="-48" rx="5" ry="8"/><ellipse cx="20" cy="-48" rx="5" ry="8"/>
      <path d="M-5-32h24a12 13 0 0 1-24 0"/></g>
    <g fill="#FF8FB8"><circle cx="-20" cy="-34" r="6"/><circle cx="31" cy="-34" r="5"/></g>
  </g>
  <path id="cloud" d="M-52 52a20 20 0 0 1-2-40 30 20 0 0 1 44-12 34 20 0 0 1 62 12 20 20 0 0 1 2 40z" fill="#FFF"
        stroke="#2B1B54" stroke-width="5" stroke-linejoin="round"/>
  <path id="star" d="M0-28 9-11 27-8 14 6 17 24 0 16-17 24-14 6-27-8-9-11z" fill="#FFD23F" stroke="#2B1B54"
        stroke-width="5" stroke-linejoin="round"/>
</defs>'

# picture WIDTH HEIGHT VIEWBOX BODY
picture() {
    echo "<svg xmlns='http://www.w3.org/2000/svg' width='$1' height='$2' viewBox='0 0 $3'>$shapes
          <rect width='100%' height='100%' fill='url(#sky)'/>$4</svg>"
}

picture 512 512 '180 180' '<use href="#cloud" x="88" y="140"/><use href="#bubble" x="82" y="126"/>
                           <use href="#star" transform="translate(146 36) rotate(14) scale(.85)"/>' >"$scratch/icon.svg"
ffmpeg -v error -y -i "$scratch/icon.svg" -q:v 3 -bitexact "$out/bubblebounce-icon.jpg"

for ((frame = 0; frame < frames_per_hop * hops; ++frame)); do
    body=$(awk -v hop=$((frame / frames_per_hop)) -v part=$((frame % frames_per_hop)) -v parts=$frames_per_hop -v step=$step '
    BEGIN {
        t = part / parts
        for (i = 0; i < 4; ++i) {
            printf "<use href=\"#cloud\" opacity=\".18\" transform=\"translate(%f %d) scale(.8)\"/>",
                   (i * 220 + 880 - (hop + t) * step / 2) % 880 - 100, 40 + i % 2 * 130
        }
        for (i = -1; i < 4; ++i) {
            x = 200 + (i - t) * step
            printf "<use href=\"#cloud\" x=\"%f\" y=\"%f\"/>", x, 284 + (i == 0 ? 14 * sin(t * 9.4) * (1 - t) : 0)
            caught = i < 0 ? 1 : (i == 0 && t > .4 ? (t - .4) / .6 : 0)
            printf "<use href=\"#star\" opacity=\"%f\" transform=\"translate(%f %f) rotate(%f) scale(%f)\"/>",
                   1 - caught, x + step / 2, 92 - 60 * caught, 12 * sin(t * 6.28), 1 + caught
        }
        squash = 1 + .25 * exp(-9 * t) - .1 * sin(t * 3.14)
        printf "<use href=\"#bubble\" transform=\"translate(200 %f) scale(%f %f)\"/>", 284 - 600 * t * (1 - t), squash, 1 / squash
    }')
    picture 640 360 '640 360' "$body" >"$scratch/$frame.svg"
done

# A boing for each landing and a chime for each star, climbing a pentatonic scale; a hop takes 0.6 s.
boing='st(0,mod(t,.6)); .25*sin(2*PI*(150+420*ld(0))*ld(0))*exp(-14*ld(0))*min(1,ld(0)*200)'
chime='st(1,mod(t+.36,.6)); st(2,mod(floor((t+.36)/.6),4)); st(3,659*pow(2,floor(ld(2)*2.4)/12));
       .2*(sin(2*PI*ld(3)*ld(1))+.3*sin(4*PI*ld(3)*ld(1)))*exp(-9*ld(1))*min(1,ld(1)*200)'
ffmpeg -v error -y -framerate 30 -i "$scratch/%d.svg" -f lavfi -i "aevalsrc='($boing)+($chime)':s=44100:d=4.8" \
    -c:v libx264 -crf 26 -pix_fmt yuv420p -c:a aac -b:a 48k -movflags +faststart -bitexact \
    "$out/bubblebounce-video.mp4"
