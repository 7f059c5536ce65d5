#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the spooler printing test against a private CUPS daemon: first with no printer
# (the Print command says the printer is not ready), then with a cups-pdf queue as the
# default printer (the PDF the daemon keeps is read back), and with the daemon killed while
# the program prints. Skipped when no daemon starts.
set -euo pipefail
test_program=$1
source "$(dirname "$0")/../support/private-cups.sh"
for tool in pdfinfo pdftotext; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'stop_private_cups; rm -rf "$work"' EXIT
if ! start_private_cups "$work/cups"; then
  echo "SKIP: $cups_reason"
  exit 77
fi
export QUORVEL_CUPS_DIR=$work/cups
export QT_QPA_PLATFORM=offscreen

QUORVEL_CUPS_QUEUE=none "$test_program" noPrinterIsNotReady
add_pdf_queue quorvel-test-pdf >/dev/null 2>&1 || { echo "FAIL: lpadmin could not add the PDF queue"; exit 1; }
QUORVEL_CUPS_QUEUE=quorvel-test-pdf "$test_program" printIndexReachesTheSpooler
QUORVEL_CUPS_QUEUE=quorvel-test-pdf "$test_program" printItemReachesTheSpooler
# Last: the spooler is killed while the program prints.
QUORVEL_CUPS_QUEUE=quorvel-test-pdf QUORVEL_CUPS_PID=$cups_pid "$test_program" \
  aSpoolerThatDiesDuringPrintIndexIsAProblem
