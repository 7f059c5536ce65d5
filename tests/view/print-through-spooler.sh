#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the spooler printing test against a private CUPS daemon: first with no printer
# (the Print command says the printer is not ready), then with a cups-pdf queue as the
# default printer (the PDF the daemon keeps is read back), with the document cut short by a
# full temporary folder, with the printer stopped, and with the daemon killed while the
# program prints. Skipped when no daemon starts.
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
QUORVEL_CUPS_QUEUE=quorvel-test-pdf "$test_program" aDocumentCutShortByAFullDiskIsNotPrinted
cupsdisable quorvel-test-pdf
QUORVEL_CUPS_QUEUE=quorvel-test-pdf QUORVEL_CUPS_STOPPED=yes "$test_program" aStoppedPrinterIsNotReady
cupsenable quorvel-test-pdf
# The job carries the default printer's page, sides and saved copies: the PDF queue as it is,
# then an instance of a two-sided queue with choices of its own (lpoptions, kept in the
# private daemon's folder and a home of the test's own, never the machine's).
export CUPS_SERVERROOT=$work/cups HOME=$work/home
mkdir -p "$HOME"
QUORVEL_CUPS_JOB="quorvel-test-pdf A4 one-sided 1" QUORVEL_CUPS_PAGE="(A4)" "$test_program" theJobCarriesThePrintersOptions
sed '/^\*OpenUI \*PageSize/i\
*OpenUI *Duplex/2-Sided Printing: PickOne\
*OrderDependency: 10 AnySetup *Duplex\
*DefaultDuplex: None\
*Duplex None/Off: "<</Duplex false>>setpagedevice"\
*Duplex DuplexNoTumble/Long Edge: "<</Duplex true/Tumble false>>setpagedevice"\
*Duplex DuplexTumble/Short Edge: "<</Duplex true/Tumble true>>setpagedevice"\
*CloseUI: *Duplex' /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd >"$work/two-sided.ppd"
lpadmin -p quorvel-test-duplex -E -v cups-pdf:/ -P "$work/two-sided.ppd" >/dev/null 2>&1 ||
  { echo "FAIL: lpadmin could not add the two-sided queue"; exit 1; }
lpoptions -p quorvel-test-duplex/twice -o media=Letter -o sides=two-sided-long-edge -o copies=2 >/dev/null
lpoptions -d quorvel-test-duplex/twice >/dev/null
QUORVEL_CUPS_JOB="quorvel-test-duplex Letter two-sided-long-edge 2" QUORVEL_CUPS_PAGE="(letter)" \
  "$test_program" theJobCarriesThePrintersOptions
lpoptions -d quorvel-test-pdf >/dev/null
# Last: the spooler is killed while the program prints.
QUORVEL_CUPS_QUEUE=quorvel-test-pdf QUORVEL_CUPS_PID=$cups_pid "$test_program" \
  aSpoolerThatDiesDuringPrintIndexIsAProblem
