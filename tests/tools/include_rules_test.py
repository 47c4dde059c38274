#!/usr/bin/env python3
"""The include check on small trees: a clean one passes; a folder cycle inside engine/ and a lower
library including a higher one each fail, naming what broke."""
import os, shutil, subprocess, sys, tempfile

checker = sys.argv[1]

def tree(files):
    root = tempfile.mkdtemp(prefix="include-rules-")
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)
    return root

def run(files):
    root = tree(files)
    try:
        p = subprocess.run([sys.executable, checker, root], capture_output=True, text=True)
    finally:
        shutil.rmtree(root)
    return p.returncode, p.stdout

clean = {
    "engine/core/A.h": "#pragma once\n",
    "engine/io/B.h": '#include "engine/core/A.h"\n',
    "engine/ui/C.h": '#include "engine/io/B.h"\n#include "engine/core/A.h"\n',
    "engine/EngineRegistration.cpp": '#include "engine/ui/C.h"\n',
    "corelib/K.h": '#include "engine/ui/C.h"\n',
    "game/G.cpp": '#include "corelib/K.h"\n#include "sdk/S.h"\n',
    "sdk/S.h": '#include "corelib/K.h"\n',
}
cases = [
    ("clean tree", clean, 0, None),
    ("a cycle through three engine folders",
     dict(clean, **{"engine/core/A.h": '#include "engine/ui/C.h"\n'}), 1, "include cycle: core, io, ui"),
    ("two engine folders include each other",
     dict(clean, **{"engine/io/B.h": '#include "engine/ui/C.h"\n', "engine/ui/C.h": '#include "engine/io/B.h"\n'}),
     1, "include cycle: io, ui"),
    ("the engine includes the game", dict(clean, **{"engine/io/B.h": '#include "game/G.h"\n'}), 1,
     "engine/io/B.h includes game/G.h (a higher library)"),
    ("the sdk includes the app", dict(clean, **{"sdk/S.h": '#include "app/Runner.h"\n'}), 1,
     "sdk/S.h includes app/Runner.h (a higher library)"),
]
failed = 0
for name, files, code, message in cases:
    got, out = run(files)
    if got != code or (message and message not in out):
        print(f"FAIL {name}: exit {got}, output: {out!r}")
        failed += 1
    else:
        print(f"ok   {name}")
sys.exit(1 if failed else 0)
