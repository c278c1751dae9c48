#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A joint search over a few forest numbers with the balance tool's seeded players.

Each cell of the grid is a copy of the data folder with the numbers changed: the starting
planting, a scale on every catalogue price (grants apart), a scale on the one-off plantings of
actions 30 and 31, and optionally a scale on the planting and demand changes of the catalogue.
Every cell plays the chosen players on the three difficulties and prints one line per cell:

  tools/balance/forest_search.py --balance build/tools/balance/balance \\
      --start 6000,8000 --prices 1,1.5 --oneoff 1,2 --effects 1 --games 80

The grant risky actions (9, 10) keep their prices, since their worth is the dollars they give
back; every price stays a whole number of at least 1.
"""
import argparse
import csv
import itertools
import os
import re
import shutil
import subprocess
import sys
import tempfile

GRANTS = {9, 10}
ONE_OFF = {30, 31}


def scale_attr(text, name, factor, minimum=None):
    def repl(m):
        value = round(int(m.group(2)) * factor)
        if minimum is not None:
            value = max(minimum, value)
        return '%s="%d"' % (m.group(1), value)
    return re.sub(r'\b(%s)="(-?\d+)"' % re.escape(name), repl, text)


def change_forest(text, prices, oneoff, effects):
    out = []
    current = None
    for line in text.splitlines(keepends=True):
        m = re.search(r'<action n="(\d+)"', line)
        if m:
            current = int(m.group(1))
            if current not in GRANTS:
                line = scale_attr(line, 'price', prices, minimum=1)
            line = scale_attr(line, 'arbresPlantésHebdo', effects)
            line = scale_attr(line, 'demandeNormalHebdo', effects)
        elif current in ONE_OFF:
            line = scale_attr(line, 'plante', oneoff)
        out.append(line)
    return ''.join(out)


def make_cell(source, start, prices, oneoff, effects):
    folder = tempfile.mkdtemp(prefix='forest-search-')
    data = os.path.join(folder, 'data')
    shutil.copytree(source, data)
    path = os.path.join(data, 'games', 'forest.xml')
    with open(path, encoding='utf-8') as f:
        text = f.read()
    with open(path, 'w', encoding='utf-8') as f:
        f.write(change_forest(text, prices, oneoff, effects))
    scene = os.path.join(data, 'scenes', 'foret.xml')
    with open(scene, encoding='utf-8') as f:
        text = f.read()
    text = re.sub(r'arbresPlantésHebdo="\d+"', 'arbresPlantésHebdo="%d"' % start, text, count=1)
    with open(scene, 'w', encoding='utf-8') as f:
        f.write(text)
    return folder, data


def floats(text):
    return [float(x) for x in text.split(',') if x]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--balance', default='build/tools/balance/balance')
    ap.add_argument('--data', default='data')
    ap.add_argument('--start', default='8000')
    ap.add_argument('--prices', default='1')
    ap.add_argument('--oneoff', default='1')
    ap.add_argument('--effects', default='1')
    ap.add_argument('--players', default='heuristic,planner')
    ap.add_argument('--games', type=int, default=80)
    ap.add_argument('--threads', type=int, default=6)
    ap.add_argument('--extra', default='', help='more balance options, e.g. "--let-fires-burn yes"')
    a = ap.parse_args()
    print('start prices oneoff effects | ' + ' | '.join(
        '%s %s win%% median lost%%' % (p, d) for p in a.players.split(',') for d in ('easy', 'normal', 'hard')))
    sys.stdout.flush()
    for start, prices, oneoff, effects in itertools.product(floats(a.start), floats(a.prices), floats(a.oneoff),
                                                            floats(a.effects)):
        folder, data = make_cell(a.data, int(start), prices, oneoff, effects)
        try:
            table = os.path.join(folder, 'cell.csv')
            subprocess.run([a.balance, '--game', 'forest', '--games', str(a.games), '--threads', str(a.threads),
                            '--players', a.players, '--data', data, '--csv', table] + a.extra.split(),
                           check=True, stdout=subprocess.DEVNULL)
            with open(table) as f:
                rows = {(r['player'], r['difficulty']): r for r in csv.DictReader(f)}
            cells = []
            for p in a.players.split(','):
                for d in ('easy', 'normal', 'hard'):
                    r = rows[(p, d)]
                    lost = 100.0 * int(r['losses']) / max(1, int(r['games']))
                    cells.append('%5.1f %6.1f %5.1f' % (float(r['win_rate']), float(r['median_win_length']), lost))
            print('%5d %6.2f %6.2f %7.2f | %s' % (start, prices, oneoff, effects, ' | '.join(cells)))
            sys.stdout.flush()
        finally:
            shutil.rmtree(folder)


if __name__ == '__main__':
    main()
