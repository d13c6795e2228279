# Debian's Radicale for the publishing tests and the benchmark, on 127.0.0.1 at a free port, with
# its storage and its user file in a folder of the caller's. Source, then:
#   radicale_start DIR [tls]  starts the server; users "skift" (password in DIR/password, mode
#                             600) and "annen". With tls it serves HTTPS with a certificate of a
#                             CA made here (DIR/ca.pem). Sets RADICALE_URL and RADICALE_PID.
#   radicale_stop             stops it.
#   free_port                 prints a port nobody listens on.
free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

radicale_make_ca() {
  local dir="$1"
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=rvwiz test CA" \
    -keyout "$dir/ca.key" -out "$dir/ca.pem" 2>/dev/null || return 1
  openssl req -newkey rsa:2048 -nodes -subj "/CN=127.0.0.1" \
    -keyout "$dir/server.key" -out "$dir/server.csr" 2>/dev/null || return 1
  printf 'subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n' > "$dir/server.ext"
  openssl x509 -req -in "$dir/server.csr" -CA "$dir/ca.pem" -CAkey "$dir/ca.key" \
    -CAcreateserial -days 2 -extfile "$dir/server.ext" -out "$dir/server.pem" 2>/dev/null
}

radicale_start() {
  local dir="$1" tls="${2:-}" port scheme=http ssl=False curl_ca=()
  mkdir -p "$dir/store"
  printf 'skift:hemmelig\nannen:annet\n' > "$dir/users"
  printf 'hemmelig\n' > "$dir/password"
  chmod 600 "$dir/password"
  if [ "$tls" = tls ]; then
    radicale_make_ca "$dir" || { echo "FAILED: making the test CA"; return 1; }
    scheme=https ssl=True curl_ca=(--cacert "$dir/ca.pem")
  fi
  port=$(free_port)
  cat > "$dir/config" <<CONF
[server]
hosts = 127.0.0.1:$port
ssl = $ssl
certificate = $dir/server.pem
key = $dir/server.key
[auth]
type = htpasswd
htpasswd_filename = $dir/users
htpasswd_encryption = plain
[rights]
type = owner_only
[storage]
filesystem_folder = $dir/store
[logging]
level = warning
CONF
  radicale -C "$dir/config" > "$dir/log" 2>&1 &
  RADICALE_PID=$!
  RADICALE_URL="$scheme://127.0.0.1:$port"
  # Up when it answers; a server that died gives up at once.
  local tries=0
  until curl -s -o /dev/null "${curl_ca[@]}" "$RADICALE_URL/"; do
    if ! kill -0 "$RADICALE_PID" 2>/dev/null || [ $tries -ge 600 ]; then
      echo "FAILED: Radicale did not start"; cat "$dir/log"; return 1
    fi
    tries=$((tries + 1))
    sleep 0.05
  done
}

radicale_stop() {
  [ -n "${RADICALE_PID:-}" ] || return 0
  kill "$RADICALE_PID" 2>/dev/null
  wait "$RADICALE_PID" 2>/dev/null
  RADICALE_PID=""
}
