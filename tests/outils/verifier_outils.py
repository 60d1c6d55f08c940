#!/usr/bin/env python3
"""Runs a check of tools/ on trees made in a temporary folder: a sound one, which it must pass, and one for each fault
it must report.

    verifier_outils.py TOOLS_FOLDER check-layers|entity-table
"""

import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

LAYERS = """\
tarvel_layer(bas FOLDERS bas)
tarvel_layer(haut FOLDERS haut USES bas)
"""

SOUND_LAYERS = {
    "CMakeLists.txt": LAYERS,
    "bas/Bas.h": "namespace tarvel::bas {\nclass Bas {};\ntemplate <class T, class U> struct Paire;\n}\n",
    "haut/Haut.h": '#include "bas/Bas.h"\nnamespace tarvel::haut {\nclass Haut : public bas::Bas {};\n}\n',
    "haut/Haut.cpp": '#include "haut/Haut.h"\nnamespace tarvel::haut {\nvoid f(class tarvel::bas::Bas*);\n}\n',
    # What looks like an include and is none, and includes that stay inside the layer or leave the sources.
    "bas/Bas.cpp": """\
#include "Bas.h"
# include <bas/Bas.h>
#include <vector>
#include FT_FREETYPE_H
#define LE_BAS "bas/Bas.h"
#include LE_BAS
// #include "haut/Haut.h"
/*
#include "haut/Haut.h"
*/
const char* texte = R"(
#include "haut/Haut.h"
)";
const char* ligne = "\\
#include \\"haut/Haut.h\\"";
int million = 1'000'000; const char guillemet = '"';
#if __has_include("haut/Haut.h")
#endif
""",
}

# Every way that the compiler takes of writing an include into a layer above.
INCLUDE_FORMS = {
    "an include": '#include "haut/Haut.h"\n',
    "an include in angle brackets": "#include <haut/Haut.h>\n",
    "an include with blanks around its #": ' \t#  include\t"haut/Haut.h"\n',
    "an include with no blank before its header": '#include"haut/Haut.h"\n',
    "an include with comments inside": '/* a */ # /* b */ include /* c */ <haut/Haut.h> // d\n',
    "an include over spliced lines": '#inc\\\nlude "haut/\\\nHaut.h"\n',
    "an include spelt with %:": '%:include "haut/Haut.h"\n',
    "an include_next": "#include_next <haut/Haut.h>\n",
    "an import": '#import "haut/Haut.h"\n',
    "an include by a macro": '#define LE_HAUT <haut/Haut.h>\n#include LE_HAUT\n',
}

# (what the case is, files changed or added in the sound tree, what the report must hold)
LAYER_FAULTS = [
    *(
        (form, {"bas/Bas.cpp": include}, "bas may not include haut/Haut.h")
        for form, include in INCLUDE_FORMS.items()
    ),
    (
        "an include that cannot be followed",
        {"bas/Bas.cpp": "#define ENTETE(nom) #nom\n#include ENTETE(haut/Haut.h)\n"},
        "bas has an include that cannot be followed",
    ),
    (
        "a forward declaration",
        {"bas/Bas.cpp": "namespace tarvel::haut {\nclass Haut;\n}\n"},
        "bas may not declare tarvel::haut::Haut",
    ),
    (
        "a qualified elaborated name",
        {"bas/Bas.cpp": "namespace tarvel::bas {\nvoid f(class tarvel::haut::Haut* haut);\n}\n"},
        "bas may not declare tarvel::haut::Haut",
    ),
    (
        "a name qualified from the global namespace",
        {"bas/Bas.cpp": "void f(const struct ::tarvel::haut::Haut& haut);\n"},
        "bas may not declare tarvel::haut::Haut",
    ),
    (
        "a plain elaborated name",
        {"bas/Bas.cpp": "namespace tarvel::haut {\nclass Haut* trouver();\n}\n"},
        "bas may not declare tarvel::haut::Haut",
    ),
    (
        "a use that nothing needs",
        {"haut/Haut.h": "namespace tarvel::haut {\nclass Haut {};\n}\n", "haut/Haut.cpp": '#include "haut/Haut.h"\n'},
        "haut uses bas, but none of its sources includes it",
    ),
]

PERSO = "src/tarvel/jeuModele/perso/"
START = "<!-- override table: made by tools/entity-table -->"
END = "<!-- end of the override table -->"

SOUND_ENTITIES = {
    PERSO + "Classe.h": "#define TARVEL_CLASSES_ENTITES(CLASSE) \\\n    CLASSE(Perso) \\\n    CLASSE(Mobile)\n",
    PERSO + "Perso.h": "class Perso {\npublic:\n    virtual void agir();\n    virtual int age() const { return 0; }\n};\n",
    PERSO + "Mobile.h": "class Mobile : public Perso {\n    void agir() override;\n};\n",
    PERSO + "roles/Producteur.h": "class Producteur {\n};\n",
    PERSO + "roles/Reparable.h": "struct Reparable {\n};\n",
    PERSO + "roles/Attaquant.h": "class Attaquant {\n};\n",
    "docs/entities.md": f"# Entities\n\n{START}\n{END}\n",
}

TABLE = "| `age` | `Perso` | — |\n| `agir` | `Perso` | `Mobile` |"

ENTITY_FAULTS = [
    (
        "a stale page",
        {PERSO + "Mobile.h": "class Mobile : public Perso {\n    void agir() override;\n    int age() const final;\n};\n"},
        "the override table is stale",
    ),
    (
        "an override of nothing",
        {PERSO + "Mobile.h": "class Mobile : public Perso {\n    void courir() override;\n};\n"},
        "Mobile::courir overrides nothing",
    ),
    ("a page with no place for the table", {"docs/entities.md": "# Entities\n"}, "has no place for the table"),
]


def make_tree(root, files):
    for name, text in files.items():
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        (root / name).write_text(text)


def run(*command):
    done = subprocess.run(command, capture_output=True, text=True, check=False)
    return done.returncode, done.stdout + done.stderr


def check_layers(tools, root, changes):
    make_tree(root, {**SOUND_LAYERS, **changes})
    return run(sys.executable, str(tools / "check-layers"), str(root))


def entity_table(tools, root, changes):
    """The tool finds the headers and the page from where it lies, so a copy of it goes in the tree."""
    make_tree(root, {**SOUND_ENTITIES, **changes})
    (root / "tools").mkdir(exist_ok=True)
    shutil.copy(tools / "entity-table", root / "tools/entity-table")
    tool = str(root / "tools/entity-table")
    if not changes:
        code, report = run(sys.executable, tool)
        if code != 0 or TABLE not in (root / "docs/entities.md").read_text():
            return 1, f"the table was not written as expected:\n{report}{(root / 'docs/entities.md').read_text()}"
    elif "docs/entities.md" not in changes:
        make_tree(root, SOUND_ENTITIES)
        run(sys.executable, tool)
        make_tree(root, changes)
    return run(sys.executable, tool, "--check")


def main():
    tools, which = Path(sys.argv[1]), sys.argv[2]
    check, faults = {"check-layers": (check_layers, LAYER_FAULTS), "entity-table": (entity_table, ENTITY_FAULTS)}[which]
    failures = []
    for what, changes, wanted in [("a sound tree", {}, None), *faults]:
        with tempfile.TemporaryDirectory() as scratch:
            code, report = check(tools, Path(scratch), changes)
        if wanted is None and code != 0:
            failures.append(f"{which} fails on {what}:\n{report}")
        elif wanted is not None and (code == 0 or wanted not in report):
            failures.append(f"{which} misses {what} (status {code}, wanted {wanted!r}):\n{report}")
    print("\n".join(failures) or f"{which} passes the sound tree and reports every fault.")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
