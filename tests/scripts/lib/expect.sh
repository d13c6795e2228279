# Shared checks of the rvcal script tests. Source after setting $rvcal and fail=0.
#   expect_out WANT ARGS...  rvcal ARGS exits 0 and prints exactly WANT (stdout and stderr)
#   expect_rc RC ARGS...     rvcal ARGS exits with RC
expect_out() {
  local want="$1"; shift
  local got; got=$("$rvcal" "$@" 2>&1); local rc=$?
  if [ $rc -ne 0 ] || [ "$got" != "$want" ]; then
    echo "FAILED: rvcal $* -> rc=$rc"; echo "want: $want"; echo "got:  $got"; fail=1
  fi
}
expect_rc() {
  local want="$1"; shift
  "$rvcal" "$@" >/dev/null 2>&1; local rc=$?
  if [ $rc -ne "$want" ]; then echo "FAILED: rvcal $* -> rc=$rc, want $want"; fail=1; fi
}
