#!/bin/sh
# Fuzzes one of our readers of outside input for SECONDS seconds and prints
# libFuzzer's final figures:
#   jpegimage   the picture loader (the default)
#   gamerecord  the reader of a kept game's record
# The corpus grows in fuzz-out/TARGET/corpus from run to run; crashes and slow
# inputs land in fuzz-out/TARGET/artifacts, the whole log in
# fuzz-out/TARGET/fuzz.log.
#   tools/fuzz.sh SECONDS [TARGET]
# CC and CXX choose the compilers (clang and clang++ unless set).
set -eu

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "Usage: $0 SECONDS [jpegimage|gamerecord]" >&2
    exit 2
fi
seconds=$1
target=${2:-jpegimage}
case $target in
jpegimage | gamerecord) ;;
*)
    echo "$0: no fuzzing target $target" >&2
    exit 2
    ;;
esac
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
out=$root/fuzz-out/$target

cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER="${CC:-clang}" -DCMAKE_CXX_COMPILER="${CXX:-clang++}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZERADEZA_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target "fuzz_$target" -j "$(nproc)"

mkdir -p "$out/corpus" "$out/artifacts"
if [ "$target" = jpegimage ]; then
    for picture in "$root"/Pictures/*.jpg; do
        cp "$picture" "$out/corpus/seed-$(basename "$picture")"
    done
    # A cut-off file starts the fuzzer near the decoder's end-of-data paths.
    head -c 1500 "$root/Pictures/3.jpg" >"$out/corpus/seed-truncated.jpg"
    # The die pictures are all baseline 4:4:4 colour; other codings reach other
    # parts of the decoder.
    if command -v convert >/dev/null 2>&1; then
        source=$root/Pictures/5.jpg
        convert "$source" -resize 40x40 -interlace JPEG "$out/corpus/seed-progressive.jpg"
        convert "$source" -resize 40x40 -colorspace Gray "$out/corpus/seed-grey.jpg"
        convert "$source" -resize 41x39 -sampling-factor 2x2 "$out/corpus/seed-420.jpg"
        convert "$source" -resize 24x24 -define jpeg:restart-interval=1 "$out/corpus/seed-restart.jpg"
        convert "$source" -resize 8x8 -strip "$out/corpus/seed-tiny.jpg"
    fi
    max_len=65536
else
    # The first byte: who began (bit 0), the outcome stored (bits 1-2: won,
    # given up, abandoned, in play), a goal in the next four bytes (bit 3).
    seed() { printf "$2" >"$out/corpus/seed-$1"; }
    seed sixes '\00066666666666666666666'
    seed given-up '\00242p35pg'
    seed abandoned '\0045p3p1pp'
    seed in-play '\0062p3p41p6'
    seed arranged '\0013@110,40,3,1;62'
    seed won-after-ones '\00161616166666666666666666666'
    seed goal-3 '\010\003\000\000\000p3'
    max_len=12000
fi

status=0
nice -n 19 "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=$max_len \
    -timeout=30 -print_final_stats=1 -artifact_prefix="$out/artifacts/" "$out/corpus" >"$out/fuzz.log" 2>&1 \
    || status=$?

grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^Done |^stat::|ERROR|SUMMARY|^artifact_prefix|Test unit written' "$out/fuzz.log" || true
if [ "$status" -ne 0 ]; then
    echo "The fuzzer stopped with status $status: see $out/fuzz.log" >&2
fi
exit "$status"
