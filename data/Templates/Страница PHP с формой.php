<?php
declare(strict_types=1);

$name = '';
$message = '';
$errors = [];

if ($_SERVER['REQUEST_METHOD'] === 'POST') {
    $name = trim((string)($_POST['name'] ?? ''));
    $message = trim((string)($_POST['message'] ?? ''));
    if ($name === '') {
        $errors[] = 'Укажите имя.';
    }
    if ($message === '') {
        $errors[] = 'Напишите сообщение.';
    }
}

function e(string $text): string
{
    return htmlspecialchars($text, ENT_QUOTES, 'UTF-8');
}
?>
<!DOCTYPE html>
<html lang="ru">
<head>
  <meta charset="utf-8">
  <title>Форма</title>
</head>
<body>
<?php if ($_SERVER['REQUEST_METHOD'] === 'POST' && !$errors): ?>
  <p>Спасибо, <?= e($name) ?>! Сообщение получено.</p>
<?php else: ?>
  <?php foreach ($errors as $error): ?>
    <p class="error"><?= e($error) ?></p>
  <?php endforeach; ?>
  <form method="post" action="">
    <p><label>Имя: <input type="text" name="name" value="<?= e($name) ?>"></label></p>
    <p><label>Сообщение:<br><textarea name="message" rows="5" cols="40"><?= e($message) ?></textarea></label></p>
    <p><button type="submit">Отправить</button></p>
  </form>
<?php endif; ?>
</body>
</html>
