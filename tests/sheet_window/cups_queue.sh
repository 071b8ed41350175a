#!/usr/bin/env bash
# Starts a private CUPS daemon in DIR with one cups-pdf queue as the default printer, or stops it.
# The daemon listens only on DIR/cups.sock. cups-pdf takes no settings from the daemon: it reads
# /etc/cups/cups-pdf-NAME.conf for a queue whose device is cups-pdf:/NAME (else
# /etc/cups/cups-pdf.conf, which writes to the job owner's ~/PDF). So the queue gets a name of its
# own for this run, and that file sends its PDFs to DIR/out; stop removes the file again. Needs root, as cupsd runs the cups-pdf
# backend as root only.
#   cups_queue.sh start DIR    prints the socket to point CUPS_SERVER at
#   cups_queue.sh stop DIR
set -euo pipefail
command=$1
dir=$(realpath "$2")
queue=kalvenor-test-$(basename "$dir" | tr -c 'A-Za-z0-9\n' '-')
queue_conf=/etc/cups/cups-pdf-$queue.conf

if [[ $command == stop ]]; then
    if [[ -f $dir/cupsd.pid ]]; then
        pid=$(cat "$dir/cupsd.pid")
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
    rm -f "$queue_conf"
    exit 0
fi

mkdir -p "$dir"/{root,spool,cache,state,tmp,log,out,cups-pdf-spool}
# Filters run as the daemon's unprivileged user; it has to reach the spool and temp folders.
chmod 0755 "$dir" "$dir"/root
chmod 0777 "$dir"/{tmp,out,cups-pdf-spool}
chown -R lp "$dir"/{spool,cache,state,log} 2>/dev/null || true

cat >"$dir/root/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
CONF
cat >"$dir/root/cups-files.conf" <<CONF
ServerRoot $dir/root
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Sandboxing Relaxed
SystemGroup root
CONF
cat >"$queue_conf" <<CONF
Out $dir/out
AnonDirName $dir/out
Spool $dir/cups-pdf-spool
Log $dir/log
Grp root
LogType 3
CONF

# In the foreground, so that its process id is ours to stop; detached from the caller's output.
/usr/sbin/cupsd -f -c "$dir/root/cupsd.conf" -s "$dir/root/cups-files.conf" \
    </dev/null >"$dir/log/cupsd.out" 2>&1 &
echo $! >"$dir/cupsd.pid"
for _ in $(seq 100); do
    [[ -S $dir/cups.sock ]] && break
    sleep 0.1
done
export CUPS_SERVER=$dir/cups.sock
# The queue as printer-driver-cups-pdf sets it up: PostScript in, PDF out through Ghostscript.
/usr/sbin/lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
/usr/sbin/lpadmin -d "$queue"
echo "$CUPS_SERVER"
