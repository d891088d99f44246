"""start_orca.py PREFS LOG: Orca, the screen reader, on the desktop of this session's buses and
display, with its settings in the folder PREFS and everything it does, what it says included,
written to the file LOG. Speech, braille and sounds are off, so no synthesizer is needed.

Orca's own launcher refuses to start beside another Orca of the same user, whatever bus and
display that one reads; this one starts Orca's main loop itself, so that tests on other displays
cannot hold it up (and it does not look like one to them).
"""
import sys

from orca import debug

prefs, log = sys.argv[1:3]
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402  (after the log is set up, which it reads when imported)

orca.getSettingsManager().activate(
    prefs, {"enableSpeech": False, "enableBraille": False, "enableSound": False})
sys.exit(orca.main())
