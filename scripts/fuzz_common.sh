# Shared by scripts/test and scripts/fuzz (sourced, from the top of the source tree): the fuzz
# build and the options every run of a fuzz target takes.

# A run that takes longer than this on one input is a hang; more resident memory is unbounded.
FUZZ_OPTIONS=(-timeout=20 -rss_limit_mb=2560 -malloc_limit_mb=1024 -max_len=65536 -print_final_stats=1)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:allocator_may_return_null=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

# CI's searches run without address randomisation where the system allows it: the fuzzer learns
# from compared values, and addresses among them would make two runs of one seed part ways.
FUZZ_FIXED_ADDRESSES=()
if setarch "$(uname -m)" -R true 2>/dev/null; then FUZZ_FIXED_ADDRESSES=(setarch "$(uname -m)" -R); fi

fuzz_targets() { (cd fuzz && ls *.cpp | sed 's/\.cpp$//'); }

build_fuzz_targets() {
  local jobs=$1
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DCLIENT_FUZZ=ON -DCLIENT_BENCH=OFF ${FUZZ_CMAKE_ARGS:-} >/dev/null
  cmake --build build/fuzz -j "$jobs" --target $(fuzz_targets | sed 's/^/fuzz_/')
}

# The runs CI gives target $1 after its kept inputs: about a minute each on one core (the server
# messages run the assembled client, the GIF decoder composes canvases).
fuzz_ci_runs() {
  case $1 in
    map_cache) echo 50000 ;;
    *) echo 10000 ;;
  esac
}

# The options of target $1 beyond the common ones: its dictionary when it has one. The server
# messages run one client for the whole process, whose windows, caches and tables live on from
# input to input: what an input leaves allocated is state, not a leak, and the search for leaks
# after each such input would cost more than the input (the end of the process still checks).
# Their inputs cost from a fraction of a millisecond to several (a login road that builds and
# shows windows): the search spends its time on inputs by their cost as well as their rarity.
fuzz_target_options() {
  [ -f "fuzz/$1.dict" ] && echo "-dict=fuzz/$1.dict"
  if [ "$1" = server_messages ]; then echo "-detect_leaks=0"; echo "-entropic_scale_per_exec_time=1"; fi
  return 0
}

# The folders of inputs kept for target $1: its seeds and every input that ever failed.
fuzz_kept_folders() {
  local d
  for d in "fuzz/seeds/$1" "fuzz/regressions/$1"; do [ -d "$d" ] && echo "$d"; done
  return 0
}
