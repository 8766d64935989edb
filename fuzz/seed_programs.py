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
    if '.actions = {' in src[i:i+800]:
        j = src.index('.actions = {', i) + 12
    else:  # a row written without designators: keys, then actions
        j = src.index('{', src.index('}', src.index('{', src.index('Cleanup', i)) + 1)) + 1
    k = src.index('}', j)
    return [a.strip() for a in src[j:k].split(',') if a.strip()]

# The delays the time step picks from (kDelaysMs); others go as a number of their own.
DELAYS = [0, 1, 10, 100, 149, 150, 151, 299, 300, 301, 500, 1000, 1001, 2000, 3000, 5000,
          10000, 30000, 60000]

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
        elif kind == 'time':  # move the clock on by step[1] ms
            if step[1] in DELAYS: out += bytes([8, DELAYS.index(step[1])])
            else: out += bytes([8, len(DELAYS)]) + struct.pack('>I', step[1])
        elif kind == 'p2p':  # pending call index, answering event index, payload
            out += bytes([9, step[1], step[2]]); enc_payload(step[3], keys, out); out += bytes([1])
        elif kind == 'cmd':  # called command index, its output, whether the host takes it
            ok = step[3] if len(step) > 3 else True
            out += bytes([10, 0, step[1]]); enc_payload(step[2], keys, out); out += bytes([1 if ok else 0])
        elif kind == 'push':  # opened page index, its result (None fails the push)
            out += bytes([10, 1, step[1]])
            if step[2] is None: out += bytes([0])
            else: out += bytes([1]); enc_payload(step[2], keys, out)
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

# The join page on the road: Join pressed, the lookup scripted to be taken (the first press
# finds it unanswered), pressed again, the lookup answered by P2P, the view's join sent
# (the host takes it), then the join's outcome. The numbers are what the decoder lists when
# each step runs: commands once each in the order first called (4 the lookup), the P2P calls
# still open (5 the taken lookup), the events subscribed to at attach.
n = 'join_view_model_events'
CMD_LOOKUP, CMD_JOIN, P2P_LOOKUP = 4, 11, 5
EV_LOOKUP_DONE, EV_JOIN_DONE, EV_LEFT, EV_ROUTER, EV_DISSOLVE = 1, 5, 6, 7, 8
EV_WARMUP, EV_SELECT_MODE, EV_VERIFY, EV_VERIFY_DONE = 9, 10, 11, 12
EV_ENTERPRISE_ONLY, EV_INVITED_ONLY = 13, 14
code = '123456789'
press = {'meeting_code': code, 'nickname': 'Alex', 'camera_on': False, 'mic_on': True,
         'not_connect_local_audio_device': False, 'custom_nickname_switch': False}
def item(**extra):
    d = {'meeting_code': code, 'meeting_id': U64(4242), 'subject': 'Weekly sync', 'state': 2}
    d.update(extra); return d
def view_join(found, password=''):
    d = dict(found); d.update({'nickname': 'Alex', 'camera_on': False, 'mic_on': True,
                               'custom_nickname_switch': False,
                               'not_connect_local_audio_device': False, 'password': password})
    return d
def found(found_item, result=0):
    return [('attach', None),
            ('action', 'page::kActionJoinMeeting', press), ('drain',),
            ('cmd', CMD_LOOKUP, {'call_id': U64(1), 'result': 0}),
            ('action', 'page::kActionJoinMeeting', press), ('drain',),
            ('p2p', P2P_LOOKUP, 0, {'result': result, 'meeting_item': found_item}), ('drain',)]
def joined(found_item=None, password=''):
    found_item = found_item or item()
    return found(found_item) + [('action', 'page::kActionJoinWithPassword', view_join(found_item, password)), ('drain',)]
def complete(result, **extra):
    d = {'result': result, 'meeting_id': U64(4242), 'meeting_code': code}; d.update(extra)
    return ('event', EV_JOIN_DONE, d)
answers = lambda *buttons: [x for b in buttons for x in (('answer', b), ('drain',))]

write(n, 'join_complete_ok', joined() + [complete(0, room_type=1), ('drain',),
                                         ('event', EV_ROUTER, {'meeting_id': U64(4242), 'room_type': 1}),
                                         ('time', 1000), ('detach',)])
write(n, 'join_wrong_password', joined(item(need_auth=True), 'wrong') +
      [complete(13402, error_msg='wrong password'), ('drain',),
       ('action', 'page::kActionPasswordTextChanged', {'password': 'join-secret'}),
       ('action', 'page::kActionJoinWithPassword', view_join(item(need_auth=True), 'join-secret')),
       ('action', 'page::kActionPasswordDialogNegativeClick', None), ('time', 300), ('drain',)])
write(n, 'join_waiting_room', joined() +
      [('event', EV_ENTERPRISE_ONLY, {'can_join_waiting_room': True, 'is_exist_same_corp_account': False}),
       ('drain',)] + answers(1) +
      [complete(0, room_type=2), ('drain',),
       ('event', EV_INVITED_ONLY, {'can_join_waiting_room': True, 'is_exit_invited_account': True}),
       ('drain',)] + answers(0) + [('time', 2000)])
for result, buttons in ((13408, (0,)), (13409, (1,)), (13413, (2,)), (13436, (0, 1)),
                        (13449, (0,)), (9005, (1,)), (6005, (0,))):
    write(n, 'join_result_%d' % result,
          joined() + [complete(result, error_msg='failed'), ('drain',)] + answers(*buttons) +
          [('time', 1000), ('time', 30000)])
write(n, 'join_select_mode', joined() +
      [complete(13450), ('event', EV_SELECT_MODE, {'meeting_id': U64(4242), 'enable_select_multi': True}),
       ('drain',), ('push', 0, {'result': 0}), ('push', 0, None), ('time', 500)])
write(n, 'join_cancel', joined() +
      [('action', 'page::kActionCancelJoinMeeting', None), ('drain',), complete(0), ('drain',),
       ('time', 1000)])
write(n, 'join_left_rejoin', joined() +
      [complete(0), ('event', EV_LEFT, {'leave_reason': 100}), ('drain',),
       ('event', EV_DISSOLVE, {'result': 0, 'meeting_id': U64(4242)}), ('time', 1000)])
write(n, 'join_warmup_verify', joined() +
      [('event', EV_WARMUP, {'meeting_id': U64(4242), 'meeting_code': code}), ('drain',),
       ('event', EV_VERIFY, {'meeting_id': U64(4242)}), ('drain',), ('push', 0, {'result': 0}),
       ('event', EV_VERIFY_DONE, {'verifyCode': '1234'}), ('drain',), ('time', 5000)])
# Answers to the lookup itself: not found, a locked meeting (an alert), a meeting not started.
write(n, 'lookup_not_found', found(item(), 9001) + [('time', 1000), ('drain',)])
write(n, 'lookup_locked', found(item(lock_meeting=True)) + answers(0) + [('time', 1000)])
write(n, 'lookup_state_1', found(item(state=1)) + [('time', 1000)])
write(n, 'lookup_security_verify', found(item(security_verify_type=1)) +
      [('event', 17, {'ret_code': 0}), ('drain',)] + answers(0) + [('time', 1000)])

# Every row once with time moving on (delayed tasks, timer ticks, what runs after release)
# and, where the object shows alerts, with them answered.
n = 'select_join_mode_view_model_events'
write(n, 'select_then_time', [('attach', {'meeting_id': U64(77), 'enable_select_multi': True}), ('time', 100),
                              ('action', 'mode::kActionSelect', {}), ('time', 1000), ('time', 60000)])
n = 'select_account_join_view_model_events'
write(n, 'refresh_then_time', [('attach', params), ('event', 0, {'need_refresh_identity_list': True}),
                               ('time', 500), ('action', 'account::kActionClickItem', {'account_status_type': 0, 'corp_id': 'c-1'}),
                               ('time', 3000), ('time', 60000)])
n = 'meeting_web_activity_card_view_model_events'
write(n, 'card_then_time', [('attach', card), ('time', 1000), ('action', 'card::kActionClose', None),
                            ('time', 10000)])
n = 'waiting_room_view_model_events'
write(n, 'limit_popup_buttons', [('attach', None), ('event', 12, {'content': 'full'}), ('answer', 0), ('drain',),
                                 ('event', 12, {'content': 'full again'}), ('answer', 1), ('time', 1000),
                                 ('event', 12, {'content': 'full'}), ('time', 30000), ('answer', 2)])
write(n, 'joined_then_time', [('attach', None), ('event', 0, {'is_rejoin': False, 'host_status': 1, 'msg': 'wait', 'subject': 'Weekly sync'}),
                              ('time', 1000), ('time', 5000), ('time', 60000), ('detach',), ('time', 1000)])
n = 'waiting_room_chat_bullet_view_model_events'
write(n, 'bullets_expire', [('attach', None), ('event', 2, {'new_msg_list': [msg('a'), msg('b')]}), ('time', 1000),
                            ('event', 2, {'new_msg_list': [msg('c')]}), ('time', 3000), ('time', 5000),
                            ('time', 10000), ('action', 'cb::kActionClickBullet', None), ('time', 30000)])
n = 'user_change_name_view_model_events'
write(n, 'complete_then_time', [('attach', None), ('action', 'rename::kActionClickComplete', {'nickname': 'Carol', 'custom_nickname_switch': True}),
                                ('time', 300), ('time', 1000), ('time', 3000)])
n = 'warmup_media_view_model_events'
EV_WARMUP_STATE, EV_ENTER_WARMUP_DONE = 7, 8  # the webinar model's state change, entry outcome
for state, button in ((2, 0), (4, 1)):
    write(n, 'kicked_out_%d' % state, [('attach', page),
          ('event', EV_WARMUP_STATE, {'state': state, 'meeting_id': U64(4242)}),
          ('time', 1000), ('time', 1000), ('answer', button), ('drain',),
          ('event', EV_WARMUP_STATE, {'state': state, 'meeting_id': U64(4242)}), ('time', 5000),
          ('time', 60000)])
write(n, 'enter_failed_alert', [('attach', page),
      ('event', EV_ENTER_WARMUP_DONE, {'result': 5002, 'error_msg': 'late', 'code': -1}),
      ('answer', 0), ('drain',),
      ('event', EV_ENTER_WARMUP_DONE, {'result': 5002, 'code': 4}), ('time', 1000), ('answer', 1),
      ('time', 3000)])
n = 'disaster_recovery_view_model_events'
write(n, 'delay_then_close', [('attach', dr), ('time', 1000), ('time', 1500), ('time', 3000),
                              ('action', 'dr::kActionClose', None), ('answer', 0), ('drain',),
                              ('action', 'dr::kActionClose', None), ('answer', 1), ('time', 1000)])
n = 'top_operation_extension_events'
write(n, 'complete_then_time', [('attach', None), ('event', 0, {'result': 0, 'room_type': 1}), ('time', 1000),
                                ('time', 60000), ('detach',), ('time', 1000)])
n = 'join_meeting_model_events'
write(n, 'download_then_time', [('attach', None), ('action', 'join_meeting::JoinMeetingModel::kInvokeCallQueryPromotionConfig', None),
                                ('time', 1000), ('event', 0, {'code': 0, 'url': 'https://cdn.example/a.png', 'path': '/cache/a.png'}),
                                ('time', 60000)])
n = 'warmup_media_model_events'
write(n, 'delegate_then_time', [('attach', None), ('action', 'wm::Invoke::kInvokeSetWarmupMediaDelegate', {'meeting_id': U64(4242)}),
                                ('time', 1000), ('action', 'kActionWarmupTimeout', {'result': 5002, 'error_msg': 'late'}),
                                ('time', 30000), ('detach',), ('time', 1000)])
