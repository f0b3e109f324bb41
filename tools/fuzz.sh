#!/bin/sh
# Fuzzes the picture loader for SECONDS seconds and prints libFuzzer's final
# figures. The corpus grows in fuzz-out/corpus from run to run; crashes and
# slow inputs land in fuzz-out/artifacts, the whole log in fuzz-out/fuzz.log.
#   tools/fuzz.sh SECONDS
# CC and CXX choose the compilers (clang and clang++ unless set).
set -eu

if [ $# -ne 1 ]; then
    echo "Usage: $0 SECONDS" >&2
    exit 2
fi
seconds=$1
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
out=$root/fuzz-out

cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER="${CC:-clang}" -DCMAKE_CXX_COMPILER="${CXX:-clang++}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZERADEZA_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target fuzz_jpegimage -j "$(nproc)"

mkdir -p "$out/corpus" "$out/artifacts"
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

status=0
"$build/fuzz/fuzz_jpegimage" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=65536 -timeout=30 \
    -print_final_stats=1 -artifact_prefix="$out/artifacts/" "$out/corpus" >"$out/fuzz.log" 2>&1 || status=$?

grep -E '^#[0-9]+[[:space:]]+(INITED|DONE)|^Done |^stat::|ERROR|SUMMARY|^artifact_prefix|Test unit written' "$out/fuzz.log" || true
if [ "$status" -ne 0 ]; then
    echo "The fuzzer stopped with status $status: see $out/fuzz.log" >&2
fi
exit "$status"
