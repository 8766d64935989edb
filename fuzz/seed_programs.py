# Writes the seed corpora of the view-model fuzz targets: the tests' fixture payloads and
# page parameters encoded as step programs in the byte layout that fuzz_input.cpp and
# view_model_events_fuzz.cpp decode (step number, then each step's reads in order).
# Run from anywhere: python3 fuzz/seed_programs.py
import os, re, struct, sys
root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
src = open(os.path.join(root, 'tests/support/objects/view_model_targets.cpp')).read()

def row_keys(name):
    i = src.index('"%s"' % name)
    j = src.index('.keys = {', i) if '.keys = {' in src[i:i+400] else src.index('{', src.index('Cleanup', i))
    k = src.index('}', j + 9)
    return re.findall(r'"([^"]*)"', src[j:k])

def row_actions(name):
    i = src.index('"%s"' % name)
    j = src.index('.actions = {', i)
    k = src.index('}', j)
    return [a.strip() for a in src[j+12:k].split(',') if a.strip()]

class I32(int): pass
class U64(int): pass
class I64(int): pass

def enc_string(s, keys, out):
    b = s.encode()
    if s in keys:
        out += bytes([5]); enc_key_pick(keys.index(s), keys, out)
    else:
        assert len(b) <= 64, s
        out += bytes([6, len(b)]) + b

def enc_key_pick(index, keys, out):
    # GenerateKey: Below(8) != 0 -> keys[Below(n)]
    out += bytes([1])
    if len(keys) <= 256: out += bytes([index])
    else: out += struct.pack('>I', index)

def enc_key(k, keys, out):
    if k in keys: enc_key_pick(keys.index(k), keys, out)
    else:
        b = k.encode(); out += bytes([0, len(b)]) + b

def enc_value(v, keys, out):
    if v is None: out += bytes([0])
    elif isinstance(v, bool): out += bytes([1, 1 if v else 0])
    elif isinstance(v, U64): out += bytes([3, 3]) + struct.pack('>Q', v)
    elif isinstance(v, I64): out += bytes([3, 2]) + struct.pack('>q', v)
    elif isinstance(v, int): out += bytes([3, 0]) + struct.pack('>i', v)
    elif isinstance(v, str): enc_string(v, keys, out)
    elif isinstance(v, list):
        assert len(v) < 8; out += bytes([8, len(v)])
        for e in v: enc_value(e, keys, out)
    elif isinstance(v, dict):
        assert len(v) < 10; out += bytes([9, len(v)])
        for k, e in v.items(): enc_key(k, keys, out); enc_value(e, keys, out)

def enc_payload(v, keys, out):
    if isinstance(v, dict) and len(v) < 12:
        out += bytes([1, len(v)])
        for k, e in v.items(): enc_key(k, keys, out); enc_value(e, keys, out)
    else:
        out += bytes([0]); enc_value(v, keys, out)

def program(name, steps):
    keys = row_keys(name); actions = row_actions(name)
    out = bytearray()
    for step in steps:
        kind = step[0]
        if kind == 'attach':
            out += bytes([0]); enc_payload(step[1] if step[1] is not None else {}, keys, out)
            out += bytes([0 if step[1] is None else 1])
        elif kind == 'detach': out += bytes([1])
        elif kind == 'event':  # event index, payload
            out += bytes([2, step[1]]); enc_payload(step[2], keys, out); out += bytes([1])
        elif kind == 'drain': out += bytes([4])
        elif kind == 'answer': out += bytes([5, 0, step[1], 0, 0, 0])
        elif kind == 'action':
            out += bytes([6, actions.index(step[1])]); enc_payload(step[2] if step[2] is not None else {}, keys, out)
            out += bytes([1 if step[2] is not None else 0])
    return bytes(out)

def write(name, seed, steps):
    d = os.path.join(root, 'fuzz/corpus', name); os.makedirs(d, exist_ok=True)
    open(os.path.join(d, seed), 'wb').write(program(name, steps))
    r = os.path.join(root, 'fuzz/regressions', name); os.makedirs(r, exist_ok=True)
    open(os.path.join(r, '.keep'), 'a').close()

def every_event(payload, count=24):
    return [('event', i, payload) for i in range(count)] + [('drain',)]

# Fixture payloads, each delivered to every subscribed event in turn.
n = 'select_join_mode_view_model_events'
write(n, 'attach_select', [('attach', {'meeting_id': U64(77), 'enable_select_multi': True}), ('action', 'mode::kActionSelect', {}), ('drain',)])
write(n, 'attach_events', [('attach', {'meeting_id': U64(77), 'disable_reason': 'full'})] + every_event({}, 2))
n = 'select_account_join_view_model_events'
params = {'meeting_code': '123456789', 'meeting_id': 'm-1', 'pstn_join_type': 1}
write(n, 'refresh', [('attach', params)] + every_event({'need_refresh_identity_list': True}, 3))
write(n, 'pstn_hidden', [('attach', params)] + every_event({'is_show': False}, 3))
write(n, 'click_item', [('attach', params), ('action', 'account::kActionClickItem', {'account_status_type': 0, 'corp_id': 'c-1'}), ('drain',)])
n = 'meeting_web_activity_card_view_model_events'
card = {'account_token': {'account_name': 'Jordan Lee', 'is_login': 0}, 'meeting_item': {'meeting_url': 'https://meet.quor.example/w/1'}}
write(n, 'attach_events', [('attach', card)] + every_event({}, 2))
write(n, 'switch_identity', [('attach', card), ('action', 'card::kActionSwitchIdentity', None), ('action', 'card::kActionClose', None), ('drain',)])
n = 'waiting_room_view_model_events'
write(n, 'joined', [('attach', None)] + every_event({'result': 0, 'room_type': 1}))
write(n, 'message', [('attach', None)] + every_event({'msg': 'please wait', 'host_status': 1}))
write(n, 'chat', [('attach', None)] + every_event({'new_msg_list': [{'chat_type': 0, 'local_msg_id': 'a', 'nickname': 'Ann', 'message_elem_array': [{'text_elem_content': 'hi'}]}]}))
write(n, 'limit_popup', [('attach', None), ('event', 12, {'content': 'full'}), ('answer', 2), ('drain',)])
n = 'waiting_room_chat_bullet_view_model_events'
msg = lambda i: {'chat_type': 0, 'local_msg_id': i, 'nickname': 'Ann', 'message_sender': '', 'message_elem_array': [{'text_elem_content': 'hi'}]}
write(n, 'batch', [('attach', None)] + every_event({'new_msg_list': [msg('a'), msg('b'), msg('c')]}, 3))
write(n, 'recall', [('attach', None), ('event', 2, {'new_msg_list': [msg('a')]}), ('event', 0, {'local_msg_id': 'a'}), ('action', 'cb::kActionClickBullet', None), ('drain',)])
n = 'user_change_name_view_model_events'
write(n, 'setting', [('attach', None)] + every_event({'is_allow_renaming': False}, 3))
write(n, 'complete', [('attach', None), ('action', 'rename::kActionClickComplete', {'nickname': 'Carol', 'custom_nickname_switch': True}), ('drain',)])
n = 'warmup_media_view_model_events'
page = {'meeting_id': U64(4242), 'meeting_code': '123456789', 'password': 'join-secret', 'nickname': 'Ann'}
write(n, 'state', [('attach', page)] + every_event({'state': 2, 'meeting_id': U64(4242)}, 16))
write(n, 'materials', [('attach', page)] + every_event({'warmup_materials_type': 1, 'role_type': 0, 'play_music': 0, 'enable_invite': True}, 16))
write(n, 'timeout', [('attach', page)] + every_event({'result': 5002, 'error_msg': 'late', 'leave_reason': 100}, 16))
n = 'disaster_recovery_view_model_events'
dr = {'router_params': {'disaster_recovery_dialog': {'title': 'Rejoining', 'meeting_subject': 'Weekly sync', 'meeting_start_time': I64(0), 'meeting_code': '100100100', 'delay_join_time': I64(1500)}}}
write(n, 'query_answer', [('attach', dr)] + every_event({'result': 0, 'meeting_item': {'meeting_code': '100100100'}}, 4))
write(n, 'actions', [('attach', dr), ('action', 'dr::kActionCheckOpenMic', None), ('action', 'dr::kActionCheckConnectAudio', None), ('action', 'dr::kActionClose', None), ('drain',)])
n = 'top_operation_extension_events'
write(n, 'join_complete', [('attach', None)] + every_event({'result': 0, 'room_type': 1}, 3) + [('detach',)])
n = 'join_meeting_model_events'
write(n, 'download', [('attach', None), ('action', 'join_meeting::JoinMeetingModel::kInvokeCallQueryPromotionConfig', None), ('drain',),
                      ('event', 0, {'code': 0, 'url': 'https://cdn.example/a.png', 'path': '/cache/a.png'}),
                      ('event', 0, {'code': 0, 'url': 'https://cdn.example/b.png', 'path': '/cache/a.png'})])
n = 'warmup_media_model_events'
write(n, 'delegate', [('attach', None), ('action', 'wm::Invoke::kInvokeSetWarmupMediaDelegate', {'meeting_id': U64(4242)}),
                      ('action', 'kActionWarmupTimeout', {'result': 5002, 'error_msg': 'late'}), ('drain',),
                      ('action', 'wm::Invoke::kInvokeRemoveWarmupMediaDelegate', {'meeting_id': U64(4242)}), ('detach',)])
write(n, 'configure', [('attach', None), ('action', 'kActionConfigureChange', {'key': 'web_url_info', 'value': '{"warmup_media_url":"https://w.example/p"}'}), ('detach',)])
