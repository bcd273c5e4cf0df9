# Reads logs of the test program. Prints the output of the tests that failed and then the totals,
# and exits with 1 unless all is well.

function report_log(problem) {
  if (running != "") {
    problem = running " crashed or hung, and the tests after it did not run"
  } else if (!finished) {
    problem = "the tests did not start or did not finish"
  } else if (log_passed + log_failed == 0) {
    problem = "no test ran"
  } else if (status != "0" && log_failed == 0) {
    problem = "the test program ended with status " status
  }
  if (problem != "") {
    printf "%sFAILED: %s\n", output, problem
    log_failed++
  }
  printf "%s: %d passed, %d failed\n", log_name, log_passed, log_failed
  passed += log_passed
  failed += log_failed
}

FNR == 1 {
  if (NR > 1) report_log()
  log_name = FILENAME
  running = output = status = ""
  finished = log_passed = log_failed = 0
}

{ sub(/\r$/, "") }

/^\[ RUN      \] / { running = $4; output = "" }
/^exit status [0-9]+$/ { status = $3; next }
NF { output = output $0 "\n" }

running != "" && /\[  FAILED  \] / { printf "%s", output; log_failed++; running = output = "" }
running != "" && /\[       OK \] / { log_passed++; running = output = "" }
running != "" && /\[  SKIPPED \] / { printf "%s", output; running = output = "" }

# The program's own count holds, since leak suspects run more than once.
/^[0-9]+ passed, [0-9]+ failed$/ { finished = 1; log_passed = $1; log_failed = $3; output = "" }

END {
  report_log()
  printf "%d passed, %d failed\n", passed, failed
  exit (failed > 0)
}
