# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the printing tests: a print spooler of their own, never the machine's.
# start_private_cups DIR starts cupsd with every path under DIR, listening on DIR/cups.sock,
# and exports CUPS_SERVER; it returns 1, with the reason in cups_reason, when it cannot
# start. Call it directly, not in $(...): the daemon's id must stay in this shell.
# add_pdf_queue NAME adds a cups-pdf queue and makes it the default printer.
# spooled_document prints the path of the first document the spooler holds, waiting up to 15 s.
# stop_private_cups ends the daemon.

start_private_cups() {
  cups_dir=$1
  local tool
  for tool in /usr/sbin/cupsd lpadmin lpstat; do
    command -v "$tool" >/dev/null || { cups_reason="$tool is not installed (scripts/bootstrap installs cups)"; return 1; }
  done
  [ -x /usr/lib/cups/backend/cups-pdf ] || { cups_reason="the cups-pdf backend is not installed"; return 1; }
  mkdir -p "$cups_dir"/{spool,tmp,cache,state,log,ppd}
  cat >"$cups_dir/cupsd.conf" <<CONF
Listen $cups_dir/cups.sock
LogLevel warn
PreserveJobFiles Yes
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
  cat >"$cups_dir/cups-files.conf" <<CONF
ServerRoot $cups_dir
RequestRoot $cups_dir/spool
TempDir $cups_dir/tmp
CacheDir $cups_dir/cache
StateDir $cups_dir/state
ErrorLog $cups_dir/log/error_log
AccessLog $cups_dir/log/access_log
PageLog $cups_dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
CONF
  /usr/sbin/cupsd -f -c "$cups_dir/cupsd.conf" -s "$cups_dir/cups-files.conf" >"$cups_dir/log/cupsd.out" 2>&1 &
  cups_pid=$!
  export CUPS_SERVER=$cups_dir/cups.sock
  local _
  for _ in $(seq 100); do
    if [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1; then return 0; fi
    kill -0 "$cups_pid" 2>/dev/null || break
    sleep 0.1
  done
  stop_private_cups
  cups_reason="the private cupsd did not start: $(cat "$cups_dir/log/cupsd.out" "$cups_dir/log/error_log" 2>/dev/null | tail -3)"
  return 1
}

add_pdf_queue() {
  lpadmin -p "$1" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd && lpadmin -d "$1"
}

spooled_document() {
  local _ doc
  for _ in $(seq 150); do
    doc=$(ls "$cups_dir"/spool/d*-001 2>/dev/null | head -n1 || true)
    if [ -n "$doc" ] && pdfinfo "$doc" >/dev/null 2>&1; then echo "$doc"; return 0; fi
    sleep 0.1
  done
  return 1
}

stop_private_cups() {
  [ -n "${cups_pid:-}" ] && kill "$cups_pid" 2>/dev/null && wait "$cups_pid" 2>/dev/null || true
  cups_pid=
}
