# Sourced by the real-X test scripts that start the game: its About box is told on screen by the
# active caption's navy, which nothing else the game shows at start has.
# `caption_share PICTURE`: the share of the picture in that navy.
# `wait_for_about_box up|closed PICTURE GRAB...`: runs the command GRAB (which writes PICTURE)
# every half second until the About box is up (for up to 30 s) or gone (10 s); fails if it never
# was.
caption_share() { # picture
  convert "$1" -fuzz 3% -fill black +opaque "rgb(0,0,128)" -fill white \
    -opaque "rgb(0,0,128)" -format '%[fx:mean]' info:
}
wait_for_about_box() { # up|closed picture grab...
  local want=$1 picture=$2 tries=60 test='> 0.001'
  shift 2
  [ "$want" = closed ] && tries=20 test='== 0'
  for _ in $(seq "$tries"); do
    "$@"
    awk "BEGIN { exit !($(caption_share "$picture") $test) }" && return 0
    sleep 0.5
  done
  return 1
}
