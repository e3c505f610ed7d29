#!/usr/bin/env python3
"""Real statement files through Tillory's readers and independent ones.

usage: reader_comparison.py IMPORT_DUMP FIXTURES_DIR [LIBOFX_DUMP]

Each OFX file is also read by python3-ofxparse and by libofx (through
tests/tools/libofx_dump.c, built when libofx-dev is installed), each QIF file
by Finance::QIF (libfinance-qif-perl).  Count, date, amount in cents, check
number and description (as the register's fields hold them: Windows-1252,
one line, 88 characters; a number of 4, without a long number's leading
zeros) must agree.  Investment statements are left out, and said so.
Exits 1 when the readers disagree or a fixture is not listed in the
README, 77 (skipped) when an independent reader is missing.
"""
import datetime
import decimal
import os
import re
import subprocess
import sys

QIF_DUMP = r'''
use strict; use Finance::QIF;
my $qif = Finance::QIF->new(file => $ARGV[0], autodetect => 1);
while (my $r = $qif->next) {
    my $h = $r->{header} // '';
    next unless $h =~ /^Type:(Bank|CCard|Cash)$/i;
    print join("\t", map { my $v = $_ // ''; $v =~ s/[\t\r\n]/ /g; $v }
               $h, $r->{date}, $r->{transaction} // $r->{total}, $r->{number}, $r->{payee}, $r->{memo}), "\n";
}
'''

# Where the independent reader is known to be wrong, the count the fixture's
# own project asserts in its tests takes its place.
PROJECT_COUNTS = {
    'quiffen-test_transaction_before_account_definition_1.qif':
        (2, "quiffen's tests/test_qif.py expects 2; Finance::QIF ends the section at the empty record opening it"),
}


def field_text(text, length=88):
    """The register's description field: Windows-1252, one line, cut."""
    out, in_run = [], False
    for ch in text:
        control = ord(ch) < 0x20 or ord(ch) == 0x7F
        if not control:
            out.append(ch)
        elif not in_run:
            out.append(' ')
        in_run = control
    encoded = ''.join(out).encode('cp1252', errors='replace')[:length]
    return encoded.decode('cp1252', errors='replace')


def num_field(number):
    number = field_text(number, 10 ** 6)
    if len(number) > 4 and number.isdigit():
        number = number.lstrip('0') or '0'
    return number[:4]


def cents(amount):
    return int((decimal.Decimal(amount) * 100).quantize(decimal.Decimal(1), rounding=decimal.ROUND_HALF_UP))


def tillory(dump, path):
    """('error', message) or ('ok', format, [(type, [transactions])])."""
    out = subprocess.run([dump, path], capture_output=True, text=True, encoding='utf-8', errors='replace')
    if out.returncode != 0:
        raise RuntimeError(f'import_dump failed on {path}: {out.stderr.strip()}')
    fmt, statements = '?', []
    for line in out.stdout.splitlines():
        parts = line.split('\t')
        if line.startswith('format '):
            fmt = line.split(' ', 1)[1]
        elif line.startswith('error '):
            return ('error', fmt, line[6:])
        elif parts[0] == 'statement':
            statements.append((parts[2], []))
        elif parts[0] == 'transaction':
            statements[int(parts[1])][1].append(
                {'date': parts[2], 'cents': int(parts[3]), 'number': parts[4], 'num': parts[5],
                 'description': parts[6]})
    return ('ok', fmt, statements)


def ofxparse_reading(path):
    import warnings
    warnings.simplefilter('ignore')
    import ofxparse
    with open(path, 'rb') as f:
        ofx = ofxparse.OfxParser.parse(f)
    bank, investment = [], 0
    for account in ofx.accounts:
        if account.type == ofxparse.AccountType.Investment:
            investment += 1
            continue
        for t in account.statement.transactions:
            payee = (t.payee or '').strip() or (t.memo or '').strip()
            bank.append({'date': t.date.strftime('%Y%m%d'), 'cents': cents(t.amount),
                         'number': (t.checknum or '').strip(), 'description': payee})
    return bank, investment


def libofx_reading(dump, path):
    out = subprocess.run([dump, path], capture_output=True, text=True, encoding='utf-8', errors='replace',
                         env=dict(os.environ, TZ='UTC'))
    # libofx reports a problem for many files it still reads: only no transactions at all is a refusal.
    if out.returncode != 0 and 'transaction\t' not in out.stdout:
        raise ValueError('libofx refuses the file')
    bank, investment = [], 0
    for line in out.stdout.splitlines():
        parts = line.split('\t')
        if parts[0] != 'transaction':
            continue
        if parts[1] == 'INVESTMENT':
            investment += 1
            continue
        bank.append({'date': parts[2], 'cents': cents(parts[3]), 'number': parts[4].strip(),
                     'description': parts[5].strip()})
    return bank, investment


def qif_date(text):
    text = text.strip()
    m = re.fullmatch(r'(\d{4})-(\d{1,2})-(\d{1,2})', text)
    if m:
        return '%04d%02d%02d' % tuple(int(g) for g in m.groups())
    m = re.fullmatch(r'\s*(\d{1,2})\s*[/.-]\s*(\d{1,2})\s*([/.\'-])\s*(\d{2}|\d{4})', text)
    if not m:
        return 'unreadable ' + text
    a, b, sep, y = int(m.group(1)), int(m.group(2)), m.group(3), m.group(4)
    year = int(y) if len(y) == 4 else (2000 + int(y) if sep == "'" or int(y) < 80 else 1900 + int(y))
    month, day = (b, a) if a > 12 else (a, b)
    return '%04d%02d%02d' % (year, month, day)


def qif_reading(path):
    out = subprocess.run(['perl', '-e', QIF_DUMP, path], capture_output=True, text=True, encoding='cp1252',
                         errors='replace')
    if out.returncode != 0:
        raise ValueError(out.stderr.strip().splitlines()[-1] if out.stderr.strip() else 'Finance::QIF failed')
    bank = []
    for line in out.stdout.splitlines():
        header, date, amount, number, payee, memo = (line.split('\t') + [''] * 6)[:6]
        text = payee.strip() or memo.strip()
        if path_is_utf8(path):
            text = text.encode('cp1252', errors='replace').decode('utf-8', errors='replace')
        bank.append({'date': qif_date(date), 'cents': cents(amount.replace(',', '').strip() or '0'),
                     'number': number.strip(), 'description': text})
    return bank, 0


def path_is_utf8(path):
    data = open(path, 'rb').read()
    try:
        data.decode('utf-8')
        return any(b >= 0x80 for b in data)
    except UnicodeDecodeError:
        return False


def compare(ours, theirs):
    if len(ours) != len(theirs):
        return f'DIFFER: {len(ours)} transactions, the reference {len(theirs)}'
    for i, (a, b) in enumerate(zip(ours, theirs), 1):
        expected = {'date': b['date'], 'cents': b['cents'], 'number': b['number'], 'num': num_field(b['number']),
                    'description': field_text(b['description'])}
        for key, value in expected.items():
            if a[key] != value:
                return f'DIFFER: transaction {i} {key} {a[key]!r}, the reference {value!r}'
    return 'agree'


def listed_fixtures(folder):
    rows = {}
    for line in open(os.path.join(folder, 'README.md'), encoding='utf-8'):
        cells = [c.strip() for c in line.strip().strip('|').split('|')]
        if len(cells) == 5 and cells[0] not in ('file', '---'):
            rows[cells[0]] = cells[1]
    return rows


def main():
    dump, folder = sys.argv[1], sys.argv[2]
    missing = []
    try:
        import ofxparse  # noqa: F401
    except ImportError:
        missing.append('python3-ofxparse (OFX)')
    if subprocess.run(['perl', '-MFinance::QIF', '-e', '1'], capture_output=True).returncode != 0:
        missing.append('libfinance-qif-perl (QIF)')
    libofx_dump = sys.argv[3] if len(sys.argv) > 3 else ''
    if not libofx_dump or not os.path.exists(libofx_dump):
        missing.append('libofx (libofx-dev, to build tests/tools/libofx_dump.c)')
    listed = listed_fixtures(folder)
    files = sorted(f for f in os.listdir(folder) if f.lower().endswith(('.ofx', '.qfx', '.qif')))
    failures = [f'{f}: not listed in the README' for f in files if f not in listed]
    readers = {
        'OFX': [('ofxparse', ofxparse_reading, 'python3-ofxparse (OFX)'),
                ('libofx', lambda p: libofx_reading(libofx_dump, p), 'libofx (libofx-dev, to build tests/tools/libofx_dump.c)')],
        'QIF': [('Finance::QIF', qif_reading, 'libfinance-qif-perl (QIF)')],
    }
    table = []
    for name in files:
        path = os.path.join(folder, name)
        ours = tillory(dump, path)
        fmt = 'QIF' if name.lower().endswith('.qif') else 'OFX'
        if ours[0] == 'error':
            mine, count = None, 'refused'
        else:
            statements = [s for s in ours[2] if s[0] != 'INVESTMENT' and (fmt == 'OFX' or s[0] in ('Bank', 'CCard', 'Cash'))]
            mine = [t for s in statements for t in s[1]]
            count = str(len(mine))
        references, verdicts = [], []
        for reader_name, reader, package in readers[fmt]:
            if package in missing:
                references.append(f'{reader_name} missing')
                continue
            try:
                theirs, investment = reader(path)
            except Exception as e:  # the reference refuses the file
                why = str(e).splitlines()[0][:50] if str(e) else type(e).__name__
                references.append(f'{reader_name} refuses')
                verdicts.append(f'{reader_name} refuses ({why})')
                continue
            references.append(f'{reader_name} {len(theirs)}')
            if mine is None:
                verdicts.append('agree: no bank transactions' if not theirs and not investment else
                                'left out: investment-only statement' if not theirs else
                                f'DIFFER: Tillory refuses ({ours[2][:60]}), {reader_name} reads {len(theirs)}')
            elif not theirs and investment and not mine:
                verdicts.append('left out: investment-only statement')
            elif name in PROJECT_COUNTS and len(theirs) != PROJECT_COUNTS[name][0]:
                expected, why = PROJECT_COUNTS[name]
                references[-1] += f' ({expected} by its project)'
                verdicts.append(('agree with the project' if len(mine) == expected else
                                 f'DIFFER: {len(mine)} transactions, the project {expected}') + f' ({why})')
            else:
                verdict = compare(mine, theirs)
                verdicts.append(verdict if verdict == 'agree' else verdict.replace('reference', reader_name))
        differ = [v for v in verdicts if v.startswith('DIFFER')]
        agree = [v for v in verdicts if not v.startswith('DIFFER') and 'refuses' not in v]
        verdict = '; '.join(differ) if differ else (sorted(set(agree))[0] if agree else
                                                    ('no reference: ' + '; '.join(verdicts)) if verdicts else
                                                    'not compared: reader missing')
        table.append((name, fmt, listed.get(name, '?'), count, ', '.join(references), verdict))
    widths = [max(len(r[i]) for r in table + [('file', 'format', 'bank or generator', 'Tillory', 'reference',
                                                 'verdict')]) for i in range(6)]
    print(' | '.join(h.ljust(w) for h, w in zip(('file', 'format', 'bank or generator', 'Tillory', 'reference',
                                                  'verdict'), widths)))
    for row in table:
        print(' | '.join(c.ljust(w) for c, w in zip(row, widths)))
        if row[5].startswith('DIFFER'):
            failures.append(f'{row[0]}: {row[5]}')
    for f in failures:
        print('FAIL', f)
    if failures:
        return 1
    if missing:
        print('SKIPPED: independent reader missing: ' + ', '.join(missing) +
              ' (tools/install-deps.sh installs them)')
        return 77
    return 0


if __name__ == '__main__':
    sys.exit(main())
