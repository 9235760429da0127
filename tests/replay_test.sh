#!/usr/bin/env bash
# replay_test.sh PLAYTEST GOAL: the bot plays to its goal, and its record replays to the same end,
# with and without pictures on the way.
set -euo pipefail
playtest=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

"$playtest" bot --seed 1 --goal "$2" --home played --record record | tee figures
! grep -qvE '^(wait|pad|stick) ' record || { echo "the record holds more than input"; exit 1; }

replay() { { cat; printf 'state\nshot %s.png\n' "$1"; } | "$playtest" script - --seed 1 --home "$1" >"$1.json"; }
replay plain <record
awk '{ print } /^wait/ && ++waits % 50 == 0 { print "shot on_the_way.png" }' record | replay pictured

grep -q "^{\"frame\": $(grep -oP 'at frame \K\d+' figures)," plain.json
cmp played/Vantle_.sav plain/Vantle_.sav
cmp plain.json pictured.json
cmp plain.png pictured.png
