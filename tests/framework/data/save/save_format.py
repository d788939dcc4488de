#!/usr/bin/env python3
"""A second, separate reader and writer of the local save file format, for checking the game's own.

A save file is the Base64 text of a 32-byte salt, a 32-byte vector and a ciphertext. The ciphertext is Rijndael
with a 256-bit block and a 256-bit key, in CBC mode with PKCS#7 padding, under the key that PBKDF2 with HMAC-SHA1
and 1,000 rounds derives from the password and the salt. What it enciphers is the Base64 text of the part's UTF-8
JSON.

    save_format.py selftest
    save_format.py read PASSWORD SAVE_FILE            prints the JSON
    save_format.py write PASSWORD JSON_FILE SAVE_FILE
"""

import base64
import hashlib
import json
import os
import sys

BLOCK = 32
COLUMNS = BLOCK // 4
ROUNDS = 14
ROW_SHIFTS = (0, 1, 3, 4)


def _multiply(a, b):
    product = 0
    while b:
        if b & 1:
            product ^= a
        a = ((a << 1) ^ 0x1B) & 0xFF if a & 0x80 else a << 1
        b >>= 1
    return product


def _make_boxes():
    inverse = [0] * 256
    for a in range(1, 256):
        for b in range(1, 256):
            if _multiply(a, b) == 1:
                inverse[a] = b
                break
    forward = []
    for a in range(256):
        x = inverse[a]
        s = x
        for shift in range(1, 5):
            s ^= ((x << shift) | (x >> (8 - shift))) & 0xFF
        forward.append(s ^ 0x63)
    backward = [0] * 256
    for a, s in enumerate(forward):
        backward[s] = a
    return forward, backward


SBOX, INV_SBOX = _make_boxes()


def _expand_key(key):
    words = [list(key[4 * i:4 * i + 4]) for i in range(8)]
    rcon = 1
    for i in range(8, COLUMNS * (ROUNDS + 1)):
        word = list(words[i - 1])
        if i % 8 == 0:
            word = [SBOX[b] for b in word[1:] + word[:1]]
            word[0] ^= rcon
            rcon = _multiply(rcon, 2)
        elif i % 8 == 4:
            word = [SBOX[b] for b in word]
        words.append([a ^ b for a, b in zip(words[i - 8], word)])
    return [sum(words[r * COLUMNS:(r + 1) * COLUMNS], []) for r in range(ROUNDS + 1)]


def _add(state, round_key):
    return [a ^ b for a, b in zip(state, round_key)]


def _shift_rows(state, sign):
    out = list(state)
    for row in range(4):
        for column in range(COLUMNS):
            out[row + 4 * column] = state[row + 4 * ((column + sign * ROW_SHIFTS[row]) % COLUMNS)]
    return out


def _mix(state, factors):
    out = []
    for column in range(COLUMNS):
        c = state[4 * column:4 * column + 4]
        for row in range(4):
            value = 0
            for k in range(4):
                value ^= _multiply(c[k], factors[(k - row) % 4])
            out.append(value)
    return out


def encrypt_block(round_keys, block):
    state = _add(list(block), round_keys[0])
    for r in range(1, ROUNDS + 1):
        state = _shift_rows([SBOX[b] for b in state], 1)
        if r != ROUNDS:
            state = _mix(state, (2, 3, 1, 1))
        state = _add(state, round_keys[r])
    return bytes(state)


def decrypt_block(round_keys, block):
    state = _add(list(block), round_keys[ROUNDS])
    for r in range(ROUNDS - 1, -1, -1):
        state = [INV_SBOX[b] for b in _shift_rows(state, -1)]
        state = _add(state, round_keys[r])
        if r != 0:
            state = _mix(state, (14, 11, 13, 9))
    return bytes(state)


def derive_key(password, salt):
    return hashlib.pbkdf2_hmac("sha1", password.encode("utf-8"), salt, 1000, 32)


def encrypt(password, text):
    salt, vector = os.urandom(32), os.urandom(32)
    keys = _expand_key(derive_key(password, salt))
    plain = base64.b64encode(text.encode("utf-8"))
    pad = BLOCK - len(plain) % BLOCK
    plain += bytes([pad]) * pad
    previous, cipher = vector, b""
    for at in range(0, len(plain), BLOCK):
        previous = encrypt_block(keys, bytes(a ^ b for a, b in zip(plain[at:at + BLOCK], previous)))
        cipher += previous
    return base64.b64encode(salt + vector + cipher).decode("ascii")


def decrypt(password, file_text):
    data = base64.b64decode(file_text, validate=True)
    salt, vector, cipher = data[:32], data[32:64], data[64:]
    if not cipher or len(cipher) % BLOCK:
        raise ValueError("the ciphertext is not whole blocks")
    keys = _expand_key(derive_key(password, salt))
    previous, plain = vector, b""
    for at in range(0, len(cipher), BLOCK):
        block = cipher[at:at + BLOCK]
        plain += bytes(a ^ b for a, b in zip(decrypt_block(keys, block), previous))
        previous = block
    pad = plain[-1]
    if not 1 <= pad <= BLOCK or plain[-pad:] != bytes([pad]) * pad:
        raise ValueError("the padding does not check: another password, or damage")
    return base64.b64decode(plain[:-pad], validate=True).decode("utf-8")


def selftest():
    # The cipher's published value for an all-zero key and block.
    zero = encrypt_block(_expand_key(bytes(32)), bytes(32)).hex()
    assert zero == "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3", zero
    block = bytes(range(32))
    keys = _expand_key(bytes(range(100, 132)))
    assert decrypt_block(keys, encrypt_block(keys, block)) == block
    text = '{"ok": "\u00e9t\u00e9"}'
    assert decrypt("pw", encrypt("pw", text)) == text


def main(args):
    if args == ["selftest"]:
        selftest()
    elif len(args) == 3 and args[0] == "read":
        with open(args[2], encoding="utf-8") as file:
            print(json.dumps(json.loads(decrypt(args[1], file.read())), ensure_ascii=False))
    elif len(args) == 4 and args[0] == "write":
        with open(args[2], encoding="utf-8") as file:
            text = file.read()
        with open(args[3], "w", encoding="utf-8") as file:
            file.write(encrypt(args[1], text))
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
