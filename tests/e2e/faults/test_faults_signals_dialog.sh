#!/bin/bash
# Ctrl+C, SIGTERM and SIGHUP inside the save dialog while it waits for the
# name: the cases of test_faults_signals.sh for that place, run on their own
# so the two halves run side by side.
FAULT_SIGNAL_PLACES=dialog
source "$(dirname "$0")/test_faults_signals.sh"
